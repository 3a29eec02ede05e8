#include "graphics/LookAlikes.h"

#include <algorithm>
#include <cstddef>

namespace look_alikes {

namespace {

// Stand-ins made only of characters every font has: ' " < > - — ... and the plain letters.
const unsigned short APOSTROPHE = '\'';
const unsigned short QUOTE = '"';
const unsigned short HYPHEN = '-';
const unsigned short SPACE = ' ';
const unsigned short MIDDLE_DOT = 0x00B7;

const LookAlike ENTRIES[] = {
    // A tab is as wide as a space; it still joins the words on either side.
    { 0x0009, { SPACE } },
    { 0x0060, { APOSTROPHE } }, // `
    // Windows-1252 characters in a text read as ISO 8859-1 arrive as the control codes 0x80 to 0x9F,
    // which have no picture of their own.
    { 0x0080, { 'E', 'U', 'R' } },
    { 0x0082, { APOSTROPHE } },
    { 0x0083, { 'f' } },
    { 0x0084, { QUOTE } },
    { 0x0085, { '.', '.', '.' } },
    { 0x008A, { 'S' } },
    { 0x008B, { '<' } },
    { 0x008C, { 'O', 'E' } },
    { 0x008E, { 'Z' } },
    { 0x0091, { APOSTROPHE } },
    { 0x0092, { APOSTROPHE } },
    { 0x0093, { QUOTE } },
    { 0x0094, { QUOTE } },
    { 0x0095, { MIDDLE_DOT } },
    { 0x0096, { HYPHEN } },
    { 0x0097, { 0x2014 } },
    { 0x0098, { '~' } },
    { 0x0099, { 'T', 'M' } },
    { 0x009A, { 's' } },
    { 0x009B, { '>' } },
    { 0x009C, { 'o', 'e' } },
    { 0x009E, { 'z' } },
    { 0x009F, { 'Y' } },
    // Latin-1 signs and letters.
    { 0x00A0, { SPACE } }, // no-break space
    { 0x00A6, { '|' } },
    { 0x00A9, { '(', 'c', ')' } },
    { 0x00AE, { '(', 'R', ')' } },
    { 0x00B0, { 0x00BA } }, // ° as º
    { 0x00B1, { '+', '/', '-' } },
    { 0x00B2, { '2' } },
    { 0x00B3, { '3' } },
    { 0x00B4, { APOSTROPHE } }, // ´
    { 0x00B9, { '1' } },
    { 0x00BC, { '1', '/', '4' } },
    { 0x00BD, { '1', '/', '2' } },
    { 0x00BE, { '3', '/', '4' } },
    { 0x00C3, { 'A' } }, // Ã
    { 0x00C5, { 'A' } }, // Å
    { 0x00C6, { 'A', 'E' } },
    { 0x00C7, { 'C' } }, // Ç
    { 0x00D0, { 'D' } }, // Ð
    { 0x00D5, { 'O' } }, // Õ
    { 0x00D7, { 'x' } }, // ×
    { 0x00D8, { 'O' } }, // Ø
    { 0x00DD, { 'Y' } }, // Ý
    { 0x00E3, { 'a' } },
    { 0x00E5, { 'a' } },
    { 0x00E6, { 'a', 'e' } },
    { 0x00E7, { 'c' } },
    { 0x00F0, { 'd' } },
    { 0x00F5, { 'o' } },
    { 0x00F8, { 'o' } },
    { 0x00FD, { 'y' } },
    { 0x00FF, { 'y' } },
    // Latin Extended-A: each letter as its plain letter, the double acute as the diaeresis.
    { 0x0100, { 'A' } }, { 0x0101, { 'a' } }, { 0x0102, { 'A' } }, { 0x0103, { 'a' } }, { 0x0104, { 'A' } },
    { 0x0105, { 'a' } }, { 0x0106, { 'C' } }, { 0x0107, { 'c' } }, { 0x0108, { 'C' } }, { 0x0109, { 'c' } },
    { 0x010A, { 'C' } }, { 0x010B, { 'c' } }, { 0x010C, { 'C' } }, { 0x010D, { 'c' } }, { 0x010E, { 'D' } },
    { 0x010F, { 'd' } }, { 0x0110, { 'D' } }, { 0x0111, { 'd' } }, { 0x0112, { 'E' } }, { 0x0113, { 'e' } },
    { 0x0114, { 'E' } }, { 0x0115, { 'e' } }, { 0x0116, { 'E' } }, { 0x0117, { 'e' } }, { 0x0118, { 'E' } },
    { 0x0119, { 'e' } }, { 0x011A, { 'E' } }, { 0x011B, { 'e' } }, { 0x011C, { 'G' } }, { 0x011D, { 'g' } },
    { 0x011E, { 'G' } }, { 0x011F, { 'g' } }, { 0x0120, { 'G' } }, { 0x0121, { 'g' } }, { 0x0122, { 'G' } },
    { 0x0123, { 'g' } }, { 0x0124, { 'H' } }, { 0x0125, { 'h' } }, { 0x0126, { 'H' } }, { 0x0127, { 'h' } },
    { 0x0128, { 'I' } }, { 0x0129, { 'i' } }, { 0x012A, { 'I' } }, { 0x012B, { 'i' } }, { 0x012C, { 'I' } },
    { 0x012D, { 'i' } }, { 0x012E, { 'I' } }, { 0x012F, { 'i' } }, { 0x0130, { 'I' } },
    // The dotless ı (U+0131) is a letter of its own beside i and is left out.
    { 0x0132, { 'I', 'J' } }, { 0x0133, { 'i', 'j' } }, { 0x0134, { 'J' } }, { 0x0135, { 'j' } }, { 0x0136, { 'K' } },
    { 0x0137, { 'k' } }, { 0x0139, { 'L' } }, { 0x013A, { 'l' } }, { 0x013B, { 'L' } }, { 0x013C, { 'l' } },
    { 0x013D, { 'L' } }, { 0x013E, { 'l' } }, { 0x013F, { 'L' } }, { 0x0140, { 'l' } }, { 0x0141, { 'L' } },
    { 0x0142, { 'l' } }, { 0x0143, { 'N' } }, { 0x0144, { 'n' } }, { 0x0145, { 'N' } }, { 0x0146, { 'n' } },
    { 0x0147, { 'N' } }, { 0x0148, { 'n' } }, { 0x0149, { '\'', 'n' } }, { 0x014C, { 'O' } }, { 0x014D, { 'o' } },
    { 0x014E, { 'O' } }, { 0x014F, { 'o' } }, { 0x0150, { 0x00D6 } }, { 0x0151, { 0x00F6 } }, { 0x0152, { 'O', 'E' } },
    { 0x0153, { 'o', 'e' } }, { 0x0154, { 'R' } }, { 0x0155, { 'r' } }, { 0x0156, { 'R' } }, { 0x0157, { 'r' } },
    { 0x0158, { 'R' } }, { 0x0159, { 'r' } }, { 0x015A, { 'S' } }, { 0x015B, { 's' } }, { 0x015C, { 'S' } },
    { 0x015D, { 's' } }, { 0x015E, { 'S' } }, { 0x015F, { 's' } }, { 0x0160, { 'S' } }, { 0x0161, { 's' } },
    { 0x0162, { 'T' } }, { 0x0163, { 't' } }, { 0x0164, { 'T' } }, { 0x0165, { 't' } }, { 0x0166, { 'T' } },
    { 0x0167, { 't' } }, { 0x0168, { 'U' } }, { 0x0169, { 'u' } }, { 0x016A, { 'U' } }, { 0x016B, { 'u' } },
    { 0x016C, { 'U' } }, { 0x016D, { 'u' } }, { 0x016E, { 'U' } }, { 0x016F, { 'u' } }, { 0x0170, { 0x00DC } },
    { 0x0171, { 0x00FC } }, { 0x0172, { 'U' } }, { 0x0173, { 'u' } }, { 0x0174, { 'W' } }, { 0x0175, { 'w' } },
    { 0x0176, { 'Y' } }, { 0x0177, { 'y' } }, { 0x0178, { 'Y' } }, { 0x0179, { 'Z' } }, { 0x017A, { 'z' } },
    { 0x017B, { 'Z' } }, { 0x017C, { 'z' } }, { 0x017D, { 'Z' } }, { 0x017E, { 'z' } },
    { 0x017F, { 's' } }, // long s
    // Romanian letters with a comma below.
    { 0x0218, { 'S' } }, { 0x0219, { 's' } }, { 0x021A, { 'T' } }, { 0x021B, { 't' } },
    { 0x02BC, { APOSTROPHE } },
    { 0x02DC, { '~' } },
    // Spaces of other widths, shown as one space; only the plain space ends a word.
    { 0x2002, { SPACE } }, { 0x2003, { SPACE } }, { 0x2004, { SPACE } }, { 0x2005, { SPACE } }, { 0x2006, { SPACE } },
    { 0x2007, { SPACE } }, { 0x2008, { SPACE } }, { 0x2009, { SPACE } }, { 0x200A, { SPACE } },
    // Dashes, quotes and punctuation.
    { 0x2010, { HYPHEN } }, { 0x2011, { HYPHEN } }, { 0x2012, { HYPHEN } }, { 0x2013, { HYPHEN } },
    { 0x2015, { 0x2014 } }, // ― as —
    { 0x2018, { APOSTROPHE } }, { 0x2019, { APOSTROPHE } }, { 0x201A, { APOSTROPHE } }, { 0x201B, { APOSTROPHE } },
    { 0x201C, { QUOTE } }, { 0x201D, { QUOTE } }, { 0x201E, { QUOTE } }, { 0x201F, { QUOTE } },
    { 0x2022, { MIDDLE_DOT } }, // •
    { 0x2026, { '.', '.', '.' } },
    { 0x202F, { SPACE } },
    { 0x2032, { APOSTROPHE } }, // prime
    { 0x2033, { QUOTE } }, // double prime
    { 0x2039, { '<' } }, { 0x203A, { '>' } },
    { 0x205F, { SPACE } },
    { 0x20AC, { 'E', 'U', 'R' } },
    { 0x2122, { 'T', 'M' } },
    { 0x2212, { HYPHEN } }, // minus sign
    { 0x2219, { MIDDLE_DOT } },
};

const std::vector<LookAlike> TABLE(ENTRIES, ENTRIES + sizeof ENTRIES / sizeof ENTRIES[0]);

struct CodeBefore {
    bool operator()(const LookAlike& entry, unsigned short code) const { return entry.code < code; }
};

}

const std::vector<LookAlike>& table()
{
    return TABLE;
}

const unsigned short* find(unsigned short c)
{
    const std::vector<LookAlike>::const_iterator found = std::lower_bound(TABLE.begin(), TABLE.end(), c, CodeBefore());
    return found != TABLE.end() && found->code == c ? found->with : NULL;
}

}
