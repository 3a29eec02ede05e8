#include "graphics/LookAlikes.h"

#include <algorithm>

namespace look_alikes {

namespace {

// Stand-ins made only of characters every font has: ' " < > - — ... and the plain letters.
const char16_t* const APOSTROPHE = u"'";
const char16_t* const QUOTE = u"\"";
const char16_t* const HYPHEN = u"-";
const char16_t* const SPACE = u" ";
const char16_t* const MIDDLE_DOT = u"\u00B7";
const char16_t* const EURO = u"EUR";

const std::vector<LookAlike> TABLE = {
    // A tab is as wide as a space; it still joins the words on either side.
    { 0x0009, SPACE },
    { 0x0060, APOSTROPHE }, // `
    // Windows-1252 characters in a text read as ISO 8859-1 arrive as the control codes 0x80 to 0x9F,
    // which have no picture of their own.
    { 0x0080, EURO },
    { 0x0082, APOSTROPHE },
    { 0x0083, u"f" },
    { 0x0084, QUOTE },
    { 0x0085, u"..." },
    { 0x008A, u"S" },
    { 0x008B, u"<" },
    { 0x008C, u"OE" },
    { 0x008E, u"Z" },
    { 0x0091, APOSTROPHE },
    { 0x0092, APOSTROPHE },
    { 0x0093, QUOTE },
    { 0x0094, QUOTE },
    { 0x0095, MIDDLE_DOT },
    { 0x0096, HYPHEN },
    { 0x0097, u"\u2014" },
    { 0x0098, u"~" },
    { 0x0099, u"TM" },
    { 0x009A, u"s" },
    { 0x009B, u">" },
    { 0x009C, u"oe" },
    { 0x009E, u"z" },
    { 0x009F, u"Y" },
    // Latin-1 signs and letters.
    { 0x00A0, SPACE }, // no-break space
    { 0x00A6, u"|" },
    { 0x00A9, u"(c)" },
    { 0x00AE, u"(R)" },
    { 0x00B0, u"\u00BA" }, // ° as º
    { 0x00B1, u"+/-" },
    { 0x00B2, u"2" },
    { 0x00B3, u"3" },
    { 0x00B4, APOSTROPHE }, // ´
    { 0x00B9, u"1" },
    { 0x00BC, u"1/4" },
    { 0x00BD, u"1/2" },
    { 0x00BE, u"3/4" },
    { 0x00C3, u"A" }, // Ã
    { 0x00C5, u"A" }, // Å
    { 0x00C6, u"AE" },
    { 0x00C7, u"C" }, // Ç
    { 0x00D0, u"D" }, // Ð
    { 0x00D5, u"O" }, // Õ
    { 0x00D7, u"x" }, // ×
    { 0x00D8, u"O" }, // Ø
    { 0x00DD, u"Y" }, // Ý
    { 0x00E3, u"a" },
    { 0x00E5, u"a" },
    { 0x00E6, u"ae" },
    { 0x00E7, u"c" },
    { 0x00F0, u"d" },
    { 0x00F5, u"o" },
    { 0x00F8, u"o" },
    { 0x00FD, u"y" },
    { 0x00FF, u"y" },
    // Latin Extended-A: each letter as its plain letter, the double acute as the diaeresis.
    { 0x0100, u"A" }, { 0x0101, u"a" }, { 0x0102, u"A" }, { 0x0103, u"a" }, { 0x0104, u"A" }, { 0x0105, u"a" },
    { 0x0106, u"C" }, { 0x0107, u"c" }, { 0x0108, u"C" }, { 0x0109, u"c" }, { 0x010A, u"C" }, { 0x010B, u"c" },
    { 0x010C, u"C" }, { 0x010D, u"c" },
    { 0x010E, u"D" }, { 0x010F, u"d" }, { 0x0110, u"D" }, { 0x0111, u"d" },
    { 0x0112, u"E" }, { 0x0113, u"e" }, { 0x0114, u"E" }, { 0x0115, u"e" }, { 0x0116, u"E" }, { 0x0117, u"e" },
    { 0x0118, u"E" }, { 0x0119, u"e" }, { 0x011A, u"E" }, { 0x011B, u"e" },
    { 0x011C, u"G" }, { 0x011D, u"g" }, { 0x011E, u"G" }, { 0x011F, u"g" }, { 0x0120, u"G" }, { 0x0121, u"g" },
    { 0x0122, u"G" }, { 0x0123, u"g" },
    { 0x0124, u"H" }, { 0x0125, u"h" }, { 0x0126, u"H" }, { 0x0127, u"h" },
    { 0x0128, u"I" }, { 0x0129, u"i" }, { 0x012A, u"I" }, { 0x012B, u"i" }, { 0x012C, u"I" }, { 0x012D, u"i" },
    { 0x012E, u"I" }, { 0x012F, u"i" }, { 0x0130, u"I" },
    // The dotless ı (U+0131) is a letter of its own beside i and is left out.
    { 0x0132, u"IJ" }, { 0x0133, u"ij" }, { 0x0134, u"J" }, { 0x0135, u"j" }, { 0x0136, u"K" }, { 0x0137, u"k" },
    { 0x0139, u"L" }, { 0x013A, u"l" }, { 0x013B, u"L" }, { 0x013C, u"l" }, { 0x013D, u"L" }, { 0x013E, u"l" },
    { 0x013F, u"L" }, { 0x0140, u"l" }, { 0x0141, u"L" }, { 0x0142, u"l" },
    { 0x0143, u"N" }, { 0x0144, u"n" }, { 0x0145, u"N" }, { 0x0146, u"n" }, { 0x0147, u"N" }, { 0x0148, u"n" },
    { 0x0149, u"'n" },
    { 0x014C, u"O" }, { 0x014D, u"o" }, { 0x014E, u"O" }, { 0x014F, u"o" }, { 0x0150, u"\u00D6" },
    { 0x0151, u"\u00F6" }, { 0x0152, u"OE" }, { 0x0153, u"oe" },
    { 0x0154, u"R" }, { 0x0155, u"r" }, { 0x0156, u"R" }, { 0x0157, u"r" }, { 0x0158, u"R" }, { 0x0159, u"r" },
    { 0x015A, u"S" }, { 0x015B, u"s" }, { 0x015C, u"S" }, { 0x015D, u"s" }, { 0x015E, u"S" }, { 0x015F, u"s" },
    { 0x0160, u"S" }, { 0x0161, u"s" },
    { 0x0162, u"T" }, { 0x0163, u"t" }, { 0x0164, u"T" }, { 0x0165, u"t" }, { 0x0166, u"T" }, { 0x0167, u"t" },
    { 0x0168, u"U" }, { 0x0169, u"u" }, { 0x016A, u"U" }, { 0x016B, u"u" }, { 0x016C, u"U" }, { 0x016D, u"u" },
    { 0x016E, u"U" }, { 0x016F, u"u" }, { 0x0170, u"\u00DC" }, { 0x0171, u"\u00FC" }, { 0x0172, u"U" },
    { 0x0173, u"u" },
    { 0x0174, u"W" }, { 0x0175, u"w" }, { 0x0176, u"Y" }, { 0x0177, u"y" }, { 0x0178, u"Y" },
    { 0x0179, u"Z" }, { 0x017A, u"z" }, { 0x017B, u"Z" }, { 0x017C, u"z" }, { 0x017D, u"Z" }, { 0x017E, u"z" },
    { 0x017F, u"s" }, // long s
    // Romanian letters with a comma below.
    { 0x0218, u"S" }, { 0x0219, u"s" }, { 0x021A, u"T" }, { 0x021B, u"t" },
    { 0x02BC, APOSTROPHE },
    { 0x02DC, u"~" },
    // Spaces of other widths, shown as one space; only the plain space ends a word.
    { 0x2002, SPACE }, { 0x2003, SPACE }, { 0x2004, SPACE }, { 0x2005, SPACE }, { 0x2006, SPACE },
    { 0x2007, SPACE }, { 0x2008, SPACE }, { 0x2009, SPACE }, { 0x200A, SPACE },
    // Dashes, quotes and punctuation.
    { 0x2010, HYPHEN }, { 0x2011, HYPHEN }, { 0x2012, HYPHEN }, { 0x2013, HYPHEN },
    { 0x2015, u"\u2014" }, // ― as —
    { 0x2018, APOSTROPHE }, { 0x2019, APOSTROPHE }, { 0x201A, APOSTROPHE }, { 0x201B, APOSTROPHE },
    { 0x201C, QUOTE }, { 0x201D, QUOTE }, { 0x201E, QUOTE }, { 0x201F, QUOTE },
    { 0x2022, MIDDLE_DOT }, // •
    { 0x2026, u"..." },
    { 0x202F, SPACE },
    { 0x2032, APOSTROPHE }, // prime
    { 0x2033, QUOTE }, // double prime
    { 0x2039, u"<" }, { 0x203A, u">" },
    { 0x205F, SPACE },
    { 0x20AC, EURO },
    { 0x2122, u"TM" },
    { 0x2212, HYPHEN }, // minus sign
    { 0x2219, MIDDLE_DOT },
};

}

const std::vector<LookAlike>& table()
{
    return TABLE;
}

const char16_t* find(unsigned short c)
{
    const auto found = std::lower_bound(TABLE.begin(), TABLE.end(), c,
        [](const LookAlike& entry, unsigned short code) { return entry.code < code; });
    return found != TABLE.end() && found->code == c ? found->with : nullptr;
}

}
