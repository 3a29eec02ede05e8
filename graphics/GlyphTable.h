#pragma once

#include <string>

// The characters of a font image's glyphs, left to right.
namespace glyph_table {
// The 144 text characters of every font.
const std::wstring& short_form();
// The 144 text characters followed by the 14 button and arrow pictures of the small interface font.
const std::wstring& long_form();
}
