#pragma once

#include "core/AppState.h"
#include "states/HoldRepeat.h"

#include <string>

// The search's keyboard, over the page: a grid of keys in the skin's colours, a page of small letters
// with the accented ones of the three languages, one of capitals and one of digits and marks, and
// a space on each. The pad moves (held directions repeat), B types, A deletes the last character,
// L and R change the page, Y brings back the earlier searches one by one, START searches and X goes
// back. On a desktop, typed keys type, Backspace deletes, Page Up brings back an earlier search and
// Escape goes back.
class KeyboardState : public AppState {
public:
    KeyboardState();

    void think(bool first_pass);
    void on_button_down(int button);
    bool on_key(int sdl_key, unsigned short typed);
    Uint32 rest_limit() const;
    void on_quit();
    void redraw();

    static const int COLUMNS = 10;
    static const int ROWS = 5;
    static const int PAGES = 3;
    // The key at `row`, `column` of `page` as UTF-8: " " for the space, "" for no key.
    static const char* key(int page, int row, int column);

    const std::string& get_typed() const { return typed; }
    int get_page() const { return page; }
    int get_row() const { return row; }
    int get_column() const { return column; }

    // Where the field and the keys are drawn.
    static const int FIELD_Y = 40;
    static const int KEYS_Y = 72;
    static const int KEY_WIDTH = 24;
    static const int KEY_HEIGHT = 24;

private:
    void move(int button);
    void type(const std::string& text);
    void delete_last();
    void earlier_search();
    void start_search();
    void go_back();
    void draw_key(SDL_Surface* target, int key_row, int key_column) const;

    std::string typed;
    int page;
    int row;
    int column;
    // The earlier search shown by Y, -1 before the first.
    int earlier;
    int held_button;
    HoldRepeat repeat;
};
