// Saves pictures of the real screens, driven headless by button codes: the main menu, the file
// selector, the reader with its status line, and the reader's menu, go-to chooser and chapter list
// over it, in every skin named on the command line, each
// with the document font given after it (skin=font), or the one in the options. With --half-loaded,
// also the loading screen of a big book at the moment its progress bar first shows half. With
// --joined, a page of a wrapped book with its lines joined, justified and indented; with
// --characters, a page of a book of characters; both in the first skin, UTF-8. With --chapters,
// the chapter list is that of this book, read at 70 %, and in the first skin the search's keyboard,
// a match found and the list of all matches are of this book too.
//   usage: screenshots [--half-loaded <big book>] [--joined <book>] [--characters <book>]
//          [--chapters <book>] <output folder> <book> <skin>[=<font>]...
//   (run inside the run folder)
#include "core/Buttons.h"
#include "core/HeadlessSession.h"
#include "core/InputSeam.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/History.h"
#include "data/Options.h"
#include "data/PlaceStore.h"
#include "graphics/Encoding.h"
#include "gui/GuiSkin.h"
#include "states/LoadingBar.h"
#include "tools/ToolArgs.h"
#include <SDL.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A clock that moves on 100 ms at every reading, so the loading screen shows its bar and redraws it
// at each progress report, and that saves the screen the first time the bar on it is half full.
namespace half_way {

std::string picture;
bool saved = false;
Uint32 now = 0;

int bar_width_on_screen()
{
    SDL_Surface* screen = shared::screen;
    const SDL_Color c = GuiSkin::get_selected_color();
    const Uint32 selected = SDL_MapRGB(screen->format, c.r, c.g, c.b);
    const int y = LoadingBar::top(140) + LoadingBar::HEIGHT / 2;
    int width = 0;
    SDL_LockSurface(screen);
    const Uint16* row = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(screen->pixels) + y * screen->pitch);
    while (LoadingBar::LEFT + width < screen->w && row[LoadingBar::LEFT + width] == selected)
        width++;
    SDL_UnlockSurface(screen);
    return width;
}

Uint32 ticks()
{
    if (!saved && shared::screen->format->BytesPerPixel == 2 && bar_width_on_screen() >= LoadingBar::FULL_WIDTH / 2)
        saved = SDL_SaveBMP(shared::screen, picture.c_str()) == 0;
    now += 100;
    return now;
}

}

}

// Opens a book in the reader and lets it rest until the book is laid out whole, as a reader sees
// it a moment after opening it.
static void read_laid_out(HeadlessSession& session, const std::string& book)
{
    session.read(book, ENCODING_UTF8);
    session.rest_until_laid_out();
}

// What the command line asks for: where the pictures go and which books they show; the program name for messages.
struct Shots {
    const char* program;
    std::string out;
    std::string book;
    std::string big_book;   // empty: no loading screen
    std::string joined_book;     // empty: no joined page
    std::string characters_book; // empty: no page of characters
    std::string chapters_book;   // empty: the chapters of `book`
};

// A page of `book` in the reader, saved as `picture`; with `joined`, its wrapped lines joined into
// justified, indented paragraphs.
static bool save_page(HeadlessSession& session, const std::string& book, const std::string& picture, bool joined)
{
    if (book.empty())
        return true;
    shared::options->set_join_paragraphs(joined);
    shared::options->set_justify(joined);
    shared::options->set_indent(joined);
    read_laid_out(session, book);
    const bool ok = session.save(picture);
    session.press(BUTTON_START);
    return ok;
}

// The loading screen of the big book, saved when its bar first shows half: the book is reopened
// from the history at 50 % while the place kept for it says otherwise (as after a place that could
// not be written), so that it is laid out whole first.
static bool save_half_loaded(HeadlessSession& session, const Shots& shots, const std::string& skin)
{
    half_way::picture = shots.out + "/loading-" + skin + ".bmp";
    half_way::saved = false;
    shared::history->add(shots.big_book, 50.0f);
    shared::places->remember(shots.big_book, Place(0, 0));
    InputSeam::ticks = half_way::ticks;
    session.read(shots.big_book, ENCODING_UTF8);
    InputSeam::use_sdl();
    if (!half_way::saved)
        fprintf(stderr, "%s: the bar of %s never showed half\n", shots.program, shots.big_book.c_str());
    session.press(BUTTON_START);
    return half_way::saved;
}

// The list of chapters, opened from the reader's menu (its fifth entry).
static bool save_chapters(HeadlessSession& session, const std::string& picture)
{
    for (int i = 0; i < 4; i++)
        session.press(BUTTON_DOWN);
    session.press(BUTTON_B);
    const bool ok = session.save(picture);
    session.press(BUTTON_X);
    return ok;
}

// The reader's menu over the book, the go-to chooser at 50 % and the list of chapters.
static bool save_reader_menus(HeadlessSession& session, const Shots& shots, const std::string& skin)
{
    session.press(BUTTON_SELECT);
    bool ok = session.save(shots.out + "/readermenu-" + skin + ".bmp");
    session.press(BUTTON_B);
    for (int i = 0; i < 5; i++)
        session.press(BUTTON_R);
    ok &= session.save(shots.out + "/goto-" + skin + ".bmp");
    session.press(BUTTON_X);
    if (shots.chapters_book.empty()) {
        ok &= save_chapters(session, shots.out + "/chapters-" + skin + ".bmp");
    } else {
        session.press(BUTTON_X);
        session.press(BUTTON_START);
        read_laid_out(session, shots.chapters_book);
        session.press(BUTTON_SELECT);
        session.press(BUTTON_B);
        for (int i = 0; i < 7; i++)
            session.press(BUTTON_R);
        session.press(BUTTON_B);
        session.press(BUTTON_SELECT);
        ok &= save_chapters(session, shots.out + "/chapters-" + skin + ".bmp");
        session.press(BUTTON_START);
        read_laid_out(session, shots.book);
        session.press(BUTTON_SELECT);
    }
    session.press(BUTTON_X);
    return ok;
}

// Searching the book of chapters: the keyboard with a word typed, the first match marked at the top
// of the page, and the list of all matches.
static bool save_search(HeadlessSession& session, const Shots& shots, const std::string& skin)
{
    if (shots.chapters_book.empty())
        return true;
    read_laid_out(session, shots.chapters_book);
    session.press(BUTTON_SELECT);
    session.press(BUTTON_DOWN);
    session.press(BUTTON_B);
    session.type("windmill");
    bool ok = session.save(shots.out + "/keyboard-" + skin + ".bmp");
    session.press(BUTTON_START);
    session.rest(20);
    ok &= session.save(shots.out + "/search-" + skin + ".bmp");
    session.press(BUTTON_SELECT);
    for (int i = 0; i < 4; i++)
        session.press(BUTTON_DOWN);
    session.press(BUTTON_B);
    session.rest(20);
    ok &= session.save(shots.out + "/matches-" + skin + ".bmp");
    session.press(BUTTON_X);
    session.press(BUTTON_X);
    session.press(BUTTON_START);
    return ok;
}

// The screens in one skin, given as <skin>[=<font>].
static bool save_skin(HeadlessSession& session, const Shots& shots, std::string skin, std::string font)
{
    const size_t equals = skin.find('=');
    if (equals != std::string::npos) {
        font = skin.substr(equals + 1);
        skin.erase(equals);
    }
    session.use_skin(skin);
    session.use_font(font);
    bool ok = session.save(shots.out + "/menu-" + skin + ".bmp");
    session.press(BUTTON_B);
    session.press(BUTTON_DOWN);
    session.press(BUTTON_DOWN);
    ok &= session.save(shots.out + "/selector-" + skin + ".bmp");
    session.press(BUTTON_START);
    read_laid_out(session, shots.book);
    ok &= session.save(shots.out + "/reader-" + skin + ".bmp");
    ok &= save_reader_menus(session, shots, skin);
    session.press(BUTTON_START);
    session.press(BUTTON_DOWN);
    session.press(BUTTON_DOWN);
    session.press(BUTTON_B);
    ok &= session.save(shots.out + "/preferences-" + skin + ".bmp");
    session.press(BUTTON_START);
    if (!shots.big_book.empty())
        ok &= save_half_loaded(session, shots, skin);
    return ok;
}

int main(int argc, char** argv)
{
    Shots shots { argv[0], "", "", "", "", "", "" };
    std::vector<std::string> words;
    const std::vector<tool_args::Option> options = { { "--half-loaded", true, tool_args::text(&shots.big_book) },
        { "--joined", true, tool_args::text(&shots.joined_book) },
        { "--characters", true, tool_args::text(&shots.characters_book) },
        { "--chapters", true, tool_args::text(&shots.chapters_book) } };
    if (tool_args::parse(argc, argv, options, tool_args::collect(&words)) || words.size() < 3) {
        fprintf(stderr, "usage: %s [--half-loaded <big book>] [--joined <book>] [--characters <book>] [--chapters <book>] "
                        "<output folder> <book> <skin>[=<font>]...\n",
            argv[0]);
        return 2;
    }
    shots.out = words[0];
    shots.book = words[1];

    HeadlessSession session;
    if (!session.open())
        return 1;
    const std::string usual_font = shared::options->get_font();
    bool ok = true;
    for (size_t i = 2; i < words.size(); ++i)
        ok &= save_skin(session, shots, words[i], usual_font);
    std::string first_skin = words[2];
    session.use_skin(first_skin.substr(0, first_skin.find('=')));
    session.use_font(usual_font);
    ok &= save_page(session, shots.joined_book, shots.out + "/reader-joined.bmp", true);
    ok &= save_page(session, shots.characters_book, shots.out + "/reader-characters.bmp", false);
    ok &= save_search(session, shots, first_skin.substr(0, first_skin.find('=')));
    session.close();
    return ok ? 0 : 1;
}
