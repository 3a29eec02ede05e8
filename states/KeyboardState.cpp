/*
 * Drives the search keyboard. Presses and typed keys edit `typed` through type and delete_last,
 * and `page`, `row` and `column` pick the key that B types. START hands the text to the search
 * session. think starts the hold timing again whenever the held direction changes and moves once
 * on each repeat that falls due. rest_limit wakes the loop at the soonest of that repeat, the
 * place keeper and the end of a saying.
 */
#include "states/KeyboardState.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/InputSeam.h"
#include "core/ScreenLayout.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/SearchHistory.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "graphics/Unicode.h"
#include "gui/GuiSkin.h"
#include "states/PlaceKeeper.h"
#include "states/ReaderPanel.h"
#include "states/Saying.h"
#include "states/SearchSession.h"
#include "text/SearchQuery.h"

// Out-of-class definitions of the in-class constants, which the language needs wherever one is
// bound to a reference or its address is taken.
const int KeyboardState::COLUMNS;
const int KeyboardState::ROWS;
const int KeyboardState::PAGES;
const int KeyboardState::FIELD_Y;
const int KeyboardState::KEYS_Y;
const int KeyboardState::KEY_WIDTH;
const int KeyboardState::KEY_HEIGHT;

namespace {

// Each page's rows, a key to a character, the last row the space alone.
const char* const PAGE_KEYS[KeyboardState::PAGES][KeyboardState::ROWS - 1][KeyboardState::COLUMNS] = {
    { { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j" },
      { "k", "l", "m", "n", "o", "p", "q", "r", "s", "t" },
      { "u", "v", "w", "x", "y", "z", "ñ", "ç", "ß", "ü" },
      { "á", "é", "í", "ó", "ú", "à", "è", "ì", "ò", "ù" } },
    { { "A", "B", "C", "D", "E", "F", "G", "H", "I", "J" },
      { "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T" },
      { "U", "V", "W", "X", "Y", "Z", "Ñ", "Ç", "Ä", "Ü" },
      { "Á", "É", "Í", "Ó", "Ú", "À", "È", "Ì", "Ò", "Ù" } },
    { { "1", "2", "3", "4", "5", "6", "7", "8", "9", "0" },
      { ".", ",", ";", ":", "!", "?", "¡", "¿", "'", "\"" },
      { "-", "(", ")", "&", "/", "*", "%", "+", "=", "@" },
      { "ä", "ö", "Ö", "«", "»", "#", "$", "_", "[", "]" } },
};

// The field spans the reader panel's list area, and the key grid, COLUMNS * KEY_WIDTH = 240 pixels
// wide, is centred on the screen.
const int FIELD_X = reader_panel::LIST_X;
const int FIELD_WIDTH = reader_panel::LIST_WIDTH;
const int KEYS_X = (ScreenLayout::WIDTH - KeyboardState::COLUMNS * KeyboardState::KEY_WIDTH) / 2;

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "ña" is three bytes but two
// characters.
int characters_in(const std::string& text)
{
    int count = 0;
    for (size_t i = 0; i < text.size(); i++)
        count += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return count;
}

}

const char* KeyboardState::key(int page, int row, int column)
{
    // Coordinates out of range give an empty string, which type() ignores; any column of the last
    // row is the space.
    if (page < 0 || page >= PAGES || row < 0 || row >= ROWS || column < 0 || column >= COLUMNS)
        return "";
    if (row == ROWS - 1)
        return " ";
    return PAGE_KEYS[page][row][column];
}

KeyboardState::KeyboardState()
    : page(0)
    , row(0)
    , column(0)
    , earlier(-1)
    , held_button(-1)
{
}

// Opens empty on the first key; what was searched last comes back with Y.
void KeyboardState::think(bool first_pass)
{
    PlaceKeeper::keep_when_due();
    // A saying that has just run out is cleared by redrawing with the help line back.
    if (!first_pass && Saying::ended())
        redraw();
    // Each visit starts fresh with `held_button` at -1, so a direction already held on arrival
    // counts as a new hold below and does not repeat at once.
    if (first_pass) {
        typed.clear();
        page = row = column = 0;
        earlier = -1;
        held_button = -1;
        repeat.release();
        redraw();
        return;
    }
    int held = -1;
    const int directions[] = { BUTTON_UP, BUTTON_DOWN, BUTTON_LEFT, BUTTON_RIGHT };
    const int keys[] = { SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT };
    // When several directions are held, the first in the order up, down, left, right wins.
    for (int i = 0; i < 4 && held < 0; i++) {
        if (InputSeam::pad_held(directions[i]) || InputSeam::key_held(keys[i]))
            held = directions[i];
    }
    // A change of held direction only restarts the timing, because the press itself already moved
    // through on_button_down.
    if (held != held_button) {
        held_button = held;
        if (held < 0)
            repeat.release();
        else
            repeat.hold(InputSeam::ticks());
        return;
    }
    if (held >= 0 && repeat.due(InputSeam::ticks())) {
        repeat.repeated(InputSeam::ticks());
        move(held);
        redraw();
    }
}

Uint32 KeyboardState::rest_limit() const
{
    const Uint32 held = repeat.wait(InputSeam::ticks());
    const Uint32 place = PlaceKeeper::wait();
    const Uint32 saying = Saying::wait();
    const Uint32 most = held < place ? held : place;
    return most < saying ? most : saying;
}

void KeyboardState::on_quit()
{
    PlaceKeeper::record();
}

void KeyboardState::move(int button)
{
    // Moves wrap around: Up from row 0 gives (0 + 4) % 5 = 4, the space row, and Right from column
    // 9 gives column 0.
    if (button == BUTTON_UP)
        row = (row + ROWS - 1) % ROWS;
    else if (button == BUTTON_DOWN)
        row = (row + 1) % ROWS;
    else if (button == BUTTON_LEFT)
        column = (column + COLUMNS - 1) % COLUMNS;
    else if (button == BUTTON_RIGHT)
        column = (column + 1) % COLUMNS;
}

void KeyboardState::on_button_down(int button)
{
    if (button == BUTTON_UP || button == BUTTON_DOWN || button == BUTTON_LEFT || button == BUTTON_RIGHT) {
        move(button);
    } else if (button == BUTTON_B) {
        type(key(page, row, column));
    } else if (button == BUTTON_A) {
        delete_last();
    } else if (button == BUTTON_L || button == BUTTON_R) {
        // Adding PAGES - 1 steps back without going negative: L on page 0 gives (0 + 2) % 3 = 2.
        page = (page + (button == BUTTON_R ? 1 : PAGES - 1)) % PAGES;
    } else if (button == BUTTON_Y) {
        earlier_search();
    } else if (button == BUTTON_START) {
        start_search();
        return;
    } else if (button == BUTTON_X) {
        go_back();
        return;
    } else {
        return;
    }
    redraw();
}

bool KeyboardState::on_key(int sdl_key, unsigned short typed_char)
{
    if (sdl_key == SDLK_BACKSPACE)
        delete_last();
    else if (sdl_key == SDLK_PAGEUP)
        earlier_search();
    else if (sdl_key == SDLK_ESCAPE) {
        go_back();
        return true;
    } else if (typed_char >= 0x20 && typed_char != 0x7F) {
        std::string text;
        util::utf8_append(text, typed_char);
        type(text);
    } else
        return false;
    redraw();
    return true;
}

// The field holds no more than a search may.
void KeyboardState::type(const std::string& text)
{
    // The limit is checked before appending, so with MAX_CHARS - 1 characters typed, one more
    // still goes in.
    if (text.empty() || characters_in(typed) >= SearchQuery::MAX_CHARS)
        return;
    typed += text;
}

void KeyboardState::delete_last()
{
    size_t end = typed.size();
    // Steps back over continuation bytes to the lead byte of the last character and erases from
    // there, so a multi-byte character goes whole; an empty field stays empty.
    while (end > 0 && (static_cast<unsigned char>(typed[end - 1]) & 0xC0) == 0x80)
        end--;
    typed.erase(end > 0 ? end - 1 : 0);
}

// The newest first, then older ones, then round to an empty field.
void KeyboardState::earlier_search()
{
    const int count = shared::searches ? static_cast<int>(shared::searches->get().size()) : 0;
    if (count == 0)
        return;
    // With 2 stored searches, `earlier` runs 0, 1, then -1: the newest, the older, then the empty
    // field.
    earlier = earlier + 1 < count ? earlier + 1 : -1;
    typed = earlier < 0 ? std::string() : shared::searches->get()[earlier];
}

// An empty field searches nothing; a search that cannot be made is said, and the field stays.
void KeyboardState::start_search()
{
    // -1 means the search was accepted, and 0 or more is a message to say; any other negative
    // value refuses with nothing said.
    const int refused = search_session::request(typed, BookSearch::FORWARD);
    if (refused == -1) {
        engine->change_to_state(STATE_SEARCHING);
        return;
    }
    if (refused >= 0)
        Saying::say(refused);
    redraw();
}

void KeyboardState::go_back()
{
    // Goes back to the reader's menu only when the keyboard was opened from it; from anywhere else
    // it goes to the reader.
    engine->change_to_state(engine->get_previous_state() == STATE_READER_MENU ? STATE_READER_MENU : STATE_READER);
}

void KeyboardState::redraw()
{
    SDL_Surface* screen = shared::screen;
    reader_panel::draw(screen);
    reader_panel::draw_title(screen, Translation::get(TR_READER_SEARCH));
    BitmapFont* big = GuiSkin::get_big_font();
    // The field: its end shows when what is typed is wider, with the cursor after it.
    std::string shown = typed;
    // Whole characters are dropped from the front until the rest fits 8 pixels inside the field,
    // which leaves room for the cursor.
    while (!shown.empty() && big->get_width_utf8(shown.c_str()) > FIELD_WIDTH - 8) {
        size_t cut = 1;
        while (cut < shown.size() && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80)
            cut++;
        shown.erase(0, cut);
    }
    const SDL_Color ink = GuiSkin::get_selected_color();
    SDL_Rect underline = { static_cast<Sint16>(FIELD_X), static_cast<Sint16>(FIELD_Y + big->get_height()),
        static_cast<Uint16>(FIELD_WIDTH), 1 };
    SDL_FillRect(screen, &underline, SDL_MapRGB(screen->format, ink.r, ink.g, ink.b));
    big->draw_utf8(shown.c_str(), screen, FIELD_X, FIELD_Y, false, false);
    // The cursor is a bar 2 pixels wide, one pixel after the shown text.
    GuiSkin::draw_selection(screen, FIELD_X + big->get_width_utf8(shown.c_str()) + 1, FIELD_Y, 2, big->get_height());
    for (int r = 0; r < ROWS; r++) {
        for (int c = 0; c < COLUMNS; c++)
            draw_key(screen, r, c);
    }
    const char* help = Saying::current() ? Saying::current() : Translation::get(TR_KEYBOARD_HELP);
    GuiSkin::get_small_font()->draw_utf8(help, screen, ScreenLayout::HELP_CENTRE_X, ScreenLayout::HELP_Y, true, false);
    SDL_Flip(screen);
}

// The space is one key as wide as the row; the key chosen stands on the selection colour.
void KeyboardState::draw_key(SDL_Surface* target, int key_row, int key_column) const
{
    const bool space = key_row == ROWS - 1;
    // The space row is drawn once, from column 0, across all ten columns.
    if (space && key_column > 0)
        return;
    const int x = KEYS_X + key_column * KEY_WIDTH;
    const int y = KEYS_Y + key_row * KEY_HEIGHT;
    const int width = space ? COLUMNS * KEY_WIDTH : KEY_WIDTH;
    // The whole space row is highlighted whenever the cursor is on it, whatever its column.
    if (key_row == row && (space || key_column == column))
        GuiSkin::draw_selection(target, x + 1, y + 1, width - 2, KEY_HEIGHT - 2);
    BitmapFont* big = GuiSkin::get_big_font();
    if (space) {
        // The space key is a bar along the bottom of its row.
        const SDL_Color colour = GuiSkin::get_selected_color();
        // The bar is inset by one key at each end, 240 - 48 = 192 pixels wide, and sits 8 pixels
        // above the key's bottom.
        SDL_Rect bar = { static_cast<Sint16>(x + KEY_WIDTH), static_cast<Sint16>(y + KEY_HEIGHT - 8),
            static_cast<Uint16>(width - 2 * KEY_WIDTH), 3 };
        SDL_FillRect(target, &bar, SDL_MapRGB(target->format, colour.r, colour.g, colour.b));
    } else
        big->draw_utf8(key(page, key_row, key_column), target, x + KEY_WIDTH / 2, y + (KEY_HEIGHT - big->get_height()) / 2, true, false);
}
