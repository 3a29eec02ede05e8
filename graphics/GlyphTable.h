#pragma once

#include <string>

// The characters of a font image's glyphs, left to right, as one list that only ever grows at its end:
// the text characters of every font, then the pictures of the pad's buttons (ButtonGlyphs.h), then the
// characters added since. A font's marker row names its glyphs by their places in the list, so a font
// made with a shorter list keeps its glyphs, and one made with a longer list loads those the list names.
namespace glyph_table {
// The number of text characters every font carries. Fonts of this many glyphs exist: it never changes.
const int SHORT_SIZE = 144;
// The number of characters in the whole list.
extern const int LONG_SIZE;

// The text characters of every font, the first SHORT_SIZE of the list.
const std::wstring& short_form();
// The whole list, for fonts that carry the button pictures and the characters after them.
const std::wstring& long_form();
}
