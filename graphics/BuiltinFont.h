#pragma once

#include <string>

class BitmapFont;

// A small font made by the build from a DejaVu font with our font maker and compiled into the
// program: light letters on black, with the button pictures. It draws the texts when no skin font
// or document font can be loaded, so that the reader can always be read.
namespace builtin_font {
// Loads the built-in font into `font`, cut with the given character table.
void load(BitmapFont* font, const std::wstring& characters);
}
