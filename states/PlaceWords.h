#pragma once

#include <stdint.h>
#include <string>

class LineInfo;
class PlainTextRenderer;

// What the lists of places (go to, chapters, bookmarks) show of a place: the first words of its
// line, and its per cent.
namespace place_words {

// The first words of a laid-out line as UTF-8, without its indentation; a line longer than
// `most_characters` is cut after the last whole word that fits, or inside a longer first word,
// and gets "..." at its end.
std::string of(const LineInfo* line, int most_characters);

// A per cent as the lists show it, "12.5 %".
std::string percent(float value);

// Places in the book, whose lines are `line_height` pixels high: the per cent the status line shows
// with the line that holds byte `offset` at the top (the share of the bytes before it while the
// book is being laid out), and the laid-out line at the top after going to `percent`.
float percent_of_offset(const PlainTextRenderer& renderer, int line_height, uint32_t offset);
int line_at_percent(const PlainTextRenderer& renderer, int line_height, float percent);

// A place at byte `offset` of the book as a list shows it: its per cent and the first words of
// its line, "12.5 %  It was a dark night".
std::string describe(const PlainTextRenderer& renderer, int line_height, uint32_t offset);

}
