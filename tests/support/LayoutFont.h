#pragma once

#include "support/FixtureImages.h"

#include <string>

class BitmapFont;
class LineInfo;

// Document fonts for layout tests: every glyph of the short table the same size,
// each inked in a colour of its own so that a drawn page can be read back character by character.
namespace layout_font {

constexpr fixture::Rgb SEPARATOR { 255, 0, 0 };
constexpr fixture::Rgb PAPER { 255, 255, 255 };

// Writes the font image to `path` and loads it into `font`. Glyph k of the table covers rows 1 to
// height - 1 of its columns with ink(k); row 0 is the marker row.
bool make(BitmapFont& font, const std::string& path, int glyph_width, int height);
fixture::Rgb ink(int table_position);
// The character whose ink is `c`, or 0 for the paper colour and any colour no glyph has.
unsigned short char_of_ink(fixture::Rgb c);

// Reads back what a uniform font drew on one line: the characters whose glyphs start at x,
// x + glyph_width, ... sampled at row y + 1, until the first paper-coloured cell.
std::u16string read_line(SDL_Surface* surface, int x, int y, int glyph_width);

// The character codes a laid-out line holds.
std::u16string codes_of(const LineInfo* line);

}
