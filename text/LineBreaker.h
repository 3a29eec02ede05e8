#pragma once

#include <stdint.h>

class LineIndex;
struct TextSpan;

// Word-wraps source lines, read straight from the document's bytes, into a line index. Breaks fall
// exactly where LineInfo::process_text puts them; only the characters' widths are looked at here,
// and positions are left to the drawing of each line.
class LineBreaker {
public:
    // `widths` holds the width of each of the 65 536 character codes; the space (U+0020) is the
    // only word separator. With `trim_starts`, a line that begins at a break drops the blanks that
    // follow the break, as LineInfo does with the same setting.
    LineBreaker(const unsigned short* widths, int max_width, int encoding, LineIndex& index, bool trim_starts = false);

    // Lays out the text bytes[begin, end) (a source line up to its line feed or first zero byte),
    // after three spaces of indentation when `indent` is set. Every source line gives at least one
    // line. Throws std::bad_alloc when the index cannot grow; the lines added so far stay.
    void lay_out(const unsigned char* bytes, uint32_t begin, uint32_t end, bool indent);
    // Lays out a paragraph joined from the spans spans[0, count) of the bytes (see ParagraphSink)
    // as the spans copied together with one blank between each two would be, without copying
    // them: the bytes from a span's end to the next span's beginning, a joint, are taken as that
    // blank. A line that begins after a joint begins at the next span; one that runs over it
    // holds the joint's bytes. A span reads as a text of its own: no UTF-8 sequence reads over its
    // end, and one that decodes to 0 ends that span's text, not the paragraph's.
    void lay_out_joined(const unsigned char* bytes, const TextSpan* spans, int count, bool indent);

private:
    template <bool UTF8, bool JOINED, bool TRIM>
    void lay_out_in(const unsigned char* bytes, uint32_t begin, uint32_t end, bool indent);

    const unsigned short* widths;
    // The widths of the codes a single byte stands for; in UTF-8 the bytes that begin a sequence
    // are given a width larger than any line.
    uint32_t quick_widths[256];
    int max_width;
    bool utf8;
    bool trim_starts;
    LineIndex& index;
    // The spans of the joined paragraph being laid out, its first and its last.
    const TextSpan* joined_spans;
    const TextSpan* last_joined_span;
    // The joined layout for the encoding, chosen once: called through this pointer, each version
    // stays a function of its own, which measured fewer instructions than both inlined into one.
    void (LineBreaker::*lay_out_joined_in)(const unsigned char* bytes, uint32_t begin, uint32_t end, bool indent);
};
