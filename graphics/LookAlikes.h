#pragma once

#include <vector>

// A character the fonts lack and the characters of the glyph table that are drawn in its place.
struct LookAlike {
    unsigned short code;
    unsigned short with[4]; // one to three characters of the short glyph table, ended by 0
};

// The fixed table of look-alikes: typographic quotes and dashes, letters with accents the fonts
// do not carry, ligatures, spaces and a few signs, each shown as the nearest thing the fonts have.
namespace look_alikes {
// Every entry, in ascending order of code.
const std::vector<LookAlike>& table();
// The stand-in of `c`, or null when `c` has none.
const unsigned short* find(unsigned short c);
}
