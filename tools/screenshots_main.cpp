// Saves pictures of the real screens, driven headless by button codes: the main menu, the file
// selector, and the reader with its status line in every skin named on the command line, each
// with the document font given after it (skin=font), or the one in the options. With --half-loaded,
// also the loading screen of a big book at the moment its progress bar first shows half.
//   usage: screenshots [--half-loaded <big book>] <output folder> <book> <skin>[=<font>]...
//   (run inside the run folder)
#include "core/Buttons.h"
#include "core/HeadlessSession.h"
#include "core/InputSeam.h"
#include "core/Shared.h"
#include "data/Options.h"
#include "graphics/Encoding.h"
#include "gui/GuiSkin.h"
#include "states/LoadingBar.h"
#include <SDL.h>
#include <cstdio>
#include <string>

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

int main(int argc, char** argv)
{
    std::string big_book;
    if (argc > 2 && std::string(argv[1]) == "--half-loaded") {
        big_book = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc < 4) {
        fprintf(stderr, "usage: %s [--half-loaded <big book>] <output folder> <book> <skin>[=<font>]...\n", argv[0]);
        return 2;
    }
    std::string out = argv[1];
    std::string book = argv[2];

    HeadlessSession session;
    if (!session.open())
        return 1;
    const std::string usual_font = shared::options->get_font();
    bool ok = true;
    for (int i = 3; i < argc; ++i) {
        std::string skin = argv[i];
        std::string font = usual_font;
        const size_t equals = skin.find('=');
        if (equals != std::string::npos) {
            font = skin.substr(equals + 1);
            skin.erase(equals);
        }
        session.use_skin(skin);
        session.use_font(font);
        ok &= session.save(out + "/menu-" + skin + ".bmp");
        session.press(BUTTON_B);
        session.press(BUTTON_DOWN);
        session.press(BUTTON_DOWN);
        ok &= session.save(out + "/selector-" + skin + ".bmp");
        session.press(BUTTON_START);
        session.read(book, ENCODING_UTF8);
        ok &= session.save(out + "/reader-" + skin + ".bmp");
        session.press(BUTTON_START);
        if (!big_book.empty()) {
            half_way::picture = out + "/loading-" + skin + ".bmp";
            half_way::saved = false;
            InputSeam::ticks = half_way::ticks;
            session.read(big_book, ENCODING_UTF8);
            InputSeam::use_sdl();
            if (!half_way::saved)
                fprintf(stderr, "%s: the bar of %s never showed half\n", argv[0], big_book.c_str());
            ok &= half_way::saved;
            session.press(BUTTON_START);
        }
    }
    session.close();
    return ok ? 0 : 1;
}
