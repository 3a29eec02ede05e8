/*
 * Maps a character code to the one or two codes a search compares it by: ASCII capitals become
 * lowercase, every blank becomes BLANK, accented Latin letters and typographic dashes and quotes
 * become plain ASCII, and anything past 0xFFFF becomes 0xFFFD. any_folds_to answers the reverse:
 * whether any code in a half-open range folds to a form that begins with a given code.
 */
#include "text/SearchFold.h"

namespace search_fold {

namespace {

// Codes [first, last] fold to `to`.
struct FoldRange {
    unsigned short first;
    unsigned short last;
    // One or two characters; fold reads to[1] only to see whether the string ends there.
    const char* to;
};

// The accented Latin letters of Latin-1 and Latin Extended-A, and the typographic marks a keyboard has
// plain forms of.
const FoldRange RANGES[] = {
    { 0xC0, 0xC5, "a" }, { 0xC6, 0xC6, "ae" }, { 0xC7, 0xC7, "c" }, { 0xC8, 0xCB, "e" },
    { 0xCC, 0xCF, "i" }, { 0xD0, 0xD0, "d" }, { 0xD1, 0xD1, "n" }, { 0xD2, 0xD6, "o" },
    { 0xD8, 0xD8, "o" }, { 0xD9, 0xDC, "u" }, { 0xDD, 0xDD, "y" }, { 0xDE, 0xDE, "th" },
    { 0xDF, 0xDF, "ss" }, { 0xE0, 0xE5, "a" }, { 0xE6, 0xE6, "ae" }, { 0xE7, 0xE7, "c" },
    { 0xE8, 0xEB, "e" }, { 0xEC, 0xEF, "i" }, { 0xF0, 0xF0, "d" }, { 0xF1, 0xF1, "n" },
    { 0xF2, 0xF6, "o" }, { 0xF8, 0xF8, "o" }, { 0xF9, 0xFC, "u" }, { 0xFD, 0xFD, "y" },
    { 0xFE, 0xFE, "th" }, { 0xFF, 0xFF, "y" },
    { 0x100, 0x105, "a" }, { 0x106, 0x10D, "c" }, { 0x10E, 0x111, "d" }, { 0x112, 0x11B, "e" },
    { 0x11C, 0x123, "g" }, { 0x124, 0x127, "h" }, { 0x128, 0x131, "i" }, { 0x132, 0x133, "ij" },
    { 0x134, 0x135, "j" }, { 0x136, 0x138, "k" }, { 0x139, 0x142, "l" }, { 0x143, 0x14B, "n" },
    { 0x14C, 0x151, "o" }, { 0x152, 0x153, "oe" }, { 0x154, 0x159, "r" }, { 0x15A, 0x161, "s" },
    { 0x162, 0x167, "t" }, { 0x168, 0x173, "u" }, { 0x174, 0x175, "w" }, { 0x176, 0x178, "y" },
    { 0x179, 0x17E, "z" }, { 0x17F, 0x17F, "s" },
    { 0x2010, 0x2015, "-" }, { 0x2018, 0x201B, "'" }, { 0x201C, 0x201F, "\"" }, { 0x2032, 0x2032, "'" },
};

bool is_blank(unsigned long code)
{
    return code == ' ' || code == '\t' || code == '\r' || code == '\n' || code == 0xA0;
}

}

// Returns how many codes it wrote; out[1] is written only when it returns 2. For example, 0xC9
// lies in { 0xC8, 0xCB, "e" } and gives 'e' and 1, while 0xDF gives 's', 's' and 2.
int fold(unsigned long code, unsigned short out[2])
{
    if (code < 0x80) {
        out[0] = static_cast<unsigned short>(code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : (is_blank(code) ? BLANK : code));
        return 1;
    }
    if (is_blank(code)) {
        out[0] = BLANK;
        return 1;
    }
    // A linear search in which the first range that holds the code wins.
    for (unsigned i = 0; i < sizeof RANGES / sizeof RANGES[0]; i++) {
        const FoldRange& range = RANGES[i];
        if (code < range.first || code > range.last)
            continue;
        out[0] = static_cast<unsigned char>(range.to[0]);
        if (range.to[1] == '\0')
            return 1;
        out[1] = static_cast<unsigned char>(range.to[1]);
        return 2;
    }
    // Codes outside every range stand for themselves, so letters of other scripts keep their case.
    out[0] = static_cast<unsigned short>(code > 0xFFFF ? 0xFFFD : code);
    return 1;
}

bool any_folds_to(unsigned long from, unsigned long to, unsigned short first)
{
    unsigned short out[2];
    // `first` is in the range and folds to itself alone.
    if (first >= from && first < to && fold(first, out) == 1 && out[0] == first)
        return true;
    for (unsigned i = 0; i < sizeof RANGES / sizeof RANGES[0]; i++) {
        const FoldRange& range = RANGES[i];
        // A range that overlaps [from, to) counts when its plain form starts with `first`: 'a' is
        // met by "ae" as well as by "a".
        if (range.first < to && range.last >= from && static_cast<unsigned char>(range.to[0]) == first)
            return true;
    }
    // The ASCII capital that folds to `first`.
    const unsigned long upper = first >= 'a' && first <= 'z' ? first - ('a' - 'A') : 0;
    if (upper && upper >= from && upper < to)
        return true;
    if (first == BLANK) {
        const unsigned long blanks[] = { '\t', '\n', '\r', ' ', 0xA0 };
        for (unsigned i = 0; i < sizeof blanks / sizeof blanks[0]; i++) {
            if (blanks[i] >= from && blanks[i] < to)
                return true;
        }
    }
    return false;
}

}
