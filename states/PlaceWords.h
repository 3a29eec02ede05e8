#pragma once

#include <string>

class LineInfo;

// What the lists of places (go to, chapters, bookmarks) show of a place: the first words of its
// line, and its per cent.
namespace place_words {

// The first words of a laid-out line as UTF-8, without its indentation; a line longer than
// `most_characters` is cut after the last whole word that fits, or inside a longer first word,
// and gets "..." at its end.
std::string of(const LineInfo* line, int most_characters);

// A per cent as the lists show it, "12.5 %".
std::string percent(float value);

}
