#pragma once

#include "text/LineBreaker.h"
#include "text/ParagraphJoiner.h"

#include <cstddef>
#include <stdint.h>
#include <vector>

class HeadingFinder;
class LineIndex;
struct LayoutStyle;

// One laying out of a book's bytes into lines, from a source line's beginning to the end, run a
// slice at a time. It stops only where a search for line feeds stops, so a book laid out in slices
// of any size gets the very lines and headings it gets at once.
class LayoutPass {
public:
    // Lays out bytes[from, size) into `index`, telling `headings` (started by the caller) of every
    // line; `joining` is the
    // book's wrapping when its lines are joined (width 0 when they are not).
    LayoutPass(const unsigned char* bytes, size_t size, size_t from, int encoding, const LayoutStyle& style,
        const wrap_rule::Wrapping& joining, LineIndex& index, HeadingFinder& headings);

    // Lays out the source lines that end before `limit`, or up to the end of the book; true when
    // the whole book is laid out. Throws std::bad_alloc when the index cannot grow.
    bool run_to(size_t limit);
    // How far the bytes have been looked through, and where the line being looked for begins.
    size_t reached() const { return searched; }
    size_t line_begin() const { return begin; }

private:
    LayoutPass(const LayoutPass&);
    LayoutPass& operator=(const LayoutPass&);

    // Hands each paragraph of a wrapped book back to the pass.
    class Paragraphs : public ParagraphSink {
    public:
        explicit Paragraphs(LayoutPass& pass)
            : pass(pass)
        {
        }
        void paragraph(const TextSpan* spans, int count) { pass.paragraph(spans, count); }

    private:
        Paragraphs(const Paragraphs&);
        Paragraphs& operator=(const Paragraphs&);

        LayoutPass& pass;
    };

    void paragraph(const TextSpan* spans, int count);

    // Source lines of a book whose lines are joined, held while the heading finder holds them.
    struct HeldLine {
        uint32_t begin;
        uint32_t end;
        bool has_zero;
    };
    static const int MOST_HELD = 4;
    static const uint32_t NOT_HELD = 0xFFFFFFFFu;

    // A heading's line is neither indented nor stretched to the full width.
    void lay_out_source_line(size_t begin, size_t end, bool as_heading = false);
    void hold_line(size_t line_begin, size_t end, bool has_zero, bool holds);
    // The held lines that begin before `limit` are let go, in order: a heading's lines each as a
    // paragraph of its own, the others to the joiner.
    void release_held(uint32_t limit);
    void finish();

    const unsigned char* bytes;
    size_t book_size;
    bool indent;
    bool join;
    LineIndex& index;
    HeadingFinder& headings;
    LineBreaker breaker;
    std::vector<TextSpan> spans;
    Paragraphs to_pass;
    ParagraphJoiner joiner;
    HeldLine held[MOST_HELD];
    int held_count;
    // The source line being looked for: it begins at `begin`, and no line feed lies between there
    // and `searched`. No zero byte lies between the line's beginning and `zero_bound`.
    size_t begin;
    size_t searched;
    size_t zero_bound;
    bool done;
};
