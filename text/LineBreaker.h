#pragma once

#include <stdint.h>

class LineIndex;

// Word-wraps source lines, read straight from the document's bytes, into a line index. Breaks fall
// exactly where LineInfo::process_text puts them; only the characters' widths are looked at here,
// and positions are left to the drawing of each line.
class LineBreaker {
public:
    // `widths` holds the width of each of the 65 536 character codes; the space (U+0020) is the
    // only word separator.
    LineBreaker(const unsigned short* widths, int max_width, int encoding, LineIndex& index);

    // Lays out the text bytes[begin, end) (a source line up to its line feed or first zero byte),
    // after three spaces of indentation when `indent` is set. Every source line gives at least one
    // line. Throws std::bad_alloc when the index cannot grow; the lines added so far stay.
    void lay_out(const unsigned char* bytes, uint32_t begin, uint32_t end, bool indent);

private:
    template <bool UTF8>
    void lay_out_in(const unsigned char* bytes, uint32_t begin, uint32_t end, bool indent);

    const unsigned short* widths;
    // The widths of the codes a single byte stands for; in UTF-8 the bytes that begin a sequence
    // are given a width larger than any line.
    uint32_t quick_widths[256];
    int max_width;
    bool utf8;
    LineIndex& index;
};
