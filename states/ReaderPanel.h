#pragma once

#include <SDL.h>
#include <string>
#include <vector>

class Widget;

// The panel that the reader's menus are drawn on, in the skin's colours over the page of the book, so
// that the reader still sees where they are.
namespace reader_panel {

const int X = 24;
const int Y = 8;
const int WIDTH = 272;
const int HEIGHT = 232;
// The place of a list inside the panel, under a title or without one, above the help line.
const int LIST_X = X + 10;
const int LIST_WIDTH = WIDTH - 20;
const int LIST_BOTTOM = 224;
const int TITLED_LIST_Y = Y + 30;
const int UNTITLED_LIST_Y = Y + 8;
// Where a title inside the panel is centred.
const int TITLE_Y = Y + 8;

// Draws the page of the open book, then the panel over it in the colour the skin's big font is drawn
// on, with a frame in the skin's selection colour.
void draw(SDL_Surface* target);
// Draws a title centred at the top of the panel in the skin's big font.
void draw_title(SDL_Surface* target, const char* title);
// The UTF-8 `text` cut into lines at its blanks so that each is at most LIST_WIDTH wide in the skin's
// big font; a word wider than that is a line of its own.
std::vector<std::string> wrapped(const std::string& text);
// A list entry of the panel that holds a copy of `text`.
Widget* entry(const std::string& text, bool selectable, bool centred);
// A selectable entry of a list that may scroll and may mark an entry: `text` is cut with an
// ellipsis where it would run past the row.
Widget* fitted_entry(const std::string& text);

}
