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
const wchar_t ADDED[] =
    // ASCII signs the fonts lacked.
    L"^`"
    // The rest of ISO 8859-1 but the soft hyphen.
    L"\u00A0\u00A2\u00A3\u00A4\u00A5\u00A6\u00A7\u00A8\u00A9\u00AC\u00AE\u00AF\u00B0\u00B1\u00B2\u00B3"
    L"\u00B4\u00B5\u00B6\u00B8\u00B9\u00BC\u00BD\u00BE\u00C3\u00C5\u00C6\u00C7\u00D0\u00D5\u00D7\u00D8"
    L"\u00DD\u00DE\u00E3\u00E5\u00E6\u00E7\u00F0\u00F5\u00F7\u00F8\u00FD\u00FE\u00FF"
    // Latin Extended-A.
    L"\u0100\u0101\u0102\u0103\u0104\u0105\u0106\u0107\u0108\u0109\u010A\u010B\u010C\u010D\u010E\u010F"
    L"\u0110\u0111\u0112\u0113\u0114\u0115\u0116\u0117\u0118\u0119\u011A\u011B\u011C\u011D\u011E\u011F"
    L"\u0120\u0121\u0122\u0123\u0124\u0125\u0126\u0127\u0128\u0129\u012A\u012B\u012C\u012D\u012E\u012F"
    L"\u0130\u0131\u0132\u0133\u0134\u0135\u0136\u0137\u0138\u0139\u013A\u013B\u013C\u013D\u013E\u013F"
    L"\u0140\u0141\u0142\u0143\u0144\u0145\u0146\u0147\u0148\u0149\u014A\u014B\u014C\u014D\u014E\u014F"
    L"\u0150\u0151\u0152\u0153\u0154\u0155\u0156\u0157\u0158\u0159\u015A\u015B\u015C\u015D\u015E\u015F"
    L"\u0160\u0161\u0162\u0163\u0164\u0165\u0166\u0167\u0168\u0169\u016A\u016B\u016C\u016D\u016E\u016F"
    L"\u0170\u0171\u0172\u0173\u0174\u0175\u0176\u0177\u0178\u0179\u017A\u017B\u017C\u017D\u017E\u017F"
    // Letters with a comma below, the modifier apostrophe and the small tilde.
    L"\u0218\u0219\u021A\u021B\u02BC\u02DC"
    // Dashes, quotes and punctuation.
    L"\u2010\u2011\u2012\u2013\u2015\u2018\u2019\u201A\u201B\u201C\u201D\u201E\u201F\u2022\u2026\u2032"
    L"\u2033\u2039\u203A"
    // Signs, and the replacement character drawn for characters no font covers.
    L"\u20AC\u2122\u2212\u2219\uFFFD";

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
