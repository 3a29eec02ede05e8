#include "graphics/GlyphTable.h"

#include "graphics/ButtonGlyphs.h"

namespace glyph_table {

namespace {

// Sized so that one character too many does not compile.
const wchar_t TEXT[SHORT_SIZE + 1] =
    L" "
    L"ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    L"abcdefghijklmnopqrstuvwxyz"
    L"1234567890"
    L"\u00D1\u00F1"
    L"\u00C1\u00C9\u00CD\u00D3\u00DA"
    L"\u00C0\u00C8\u00CC\u00D2\u00D9"
    L"\u00C4\u00CB\u00CF\u00D6\u00DC"
    L"\u00C2\u00CA\u00CE\u00D4\u00DB"
    L"\u00E1\u00E9\u00ED\u00F3\u00FA"
    L"\u00E0\u00E8\u00EC\u00F2\u00F9"
    L"\u00E4\u00EB\u00EF\u00F6\u00FC"
    L"\u00E2\u00EA\u00EE\u00F4\u00FB"
    L".,;:\\/'\"\u00B7$%&\u00BA\u00AA_-+*=\u00A1!\u00BF?()[]{}<>\u00AB\u00BB|@#~\u2014\u00DF";

// Characters added after the button pictures. A new character goes at the end of this text, never
// before: the fonts already made hold their glyphs in the places the list gave them.
const wchar_t ADDED[] = L"";

}

const int LONG_SIZE = SHORT_SIZE + GLYPH_BUTTON_COUNT + static_cast<int>(sizeof ADDED / sizeof ADDED[0]) - 1;

const std::wstring& short_form()
{
    static const std::wstring table(TEXT);
    return table;
}

const std::wstring& long_form()
{
    static const std::wstring table = short_form() + std::wstring(GLYPH_BUTTONS, GLYPH_BUTTON_COUNT) + ADDED;
    return table;
}

}
