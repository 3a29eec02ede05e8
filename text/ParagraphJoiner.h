#pragma once

#include "text/LineOutline.h"
#include "text/WrapRule.h"

#include <stdint.h>
#include <vector>

// A run of a source line's bytes that belongs to a paragraph: [begin, end).
struct TextSpan {
    uint32_t begin;
    uint32_t end;
};

// Is handed each paragraph of a book, in order. It declares no destructor, so that it has nothing to
// destroy: a sink lives on a frame that a bus error in a cut-short book leaves by a jump.
class ParagraphSink {
public:
    // The paragraph is spans[0, count): its first source line as it is, then the lines it goes on
    // in, each without the blanks it begins with; every span but the last ends without its closing
    // blanks and carriage return. Joined, the spans are separated by one blank.
    virtual void paragraph(const TextSpan* spans, int count) = 0;
};

// Groups the source lines of a wrapped book into paragraphs by the wrap rule. Lines are handed in
// one at a time; a paragraph is handed on once the line after it shows that it has ended. The
// paragraph's spans are kept in storage its caller owns, so that the joiner itself has nothing to
// destroy (see ParagraphSink).
class ParagraphJoiner {
public:
    // Paragraphs are cut after this many bytes, so that laying one out never needs much memory.
    static const uint32_t MAX_PARAGRAPH = 64 * 1024;

    // `wrapping` is how the book is wrapped (wrap_rule::find_wrapping); a width of 0 hands on each
    // line alone.
    ParagraphJoiner(const unsigned char* bytes, bool utf8, const wrap_rule::Wrapping& wrapping, ParagraphSink& sink,
        std::vector<TextSpan>& spans);

    // The next source line, bytes[begin, end), up to its line feed.
    void add_line(uint32_t begin, uint32_t end);
    // The same, for a caller that knows already whether the line holds a zero byte; inline, as it
    // is called for every line of a wrapped book. Returns whether the line went on the paragraph
    // before it; when it did not, it begins one, and take_back() may still take it out again.
    bool add_line(uint32_t begin, uint32_t end, bool has_zero);
    // Takes out the line just added, which began a paragraph: it is handed over later, and nothing
    // goes on it.
    void take_back()
    {
        spans.pop_back();
        last_may_go_on = false;
    }
    // The same, out of line, for lines handed over late: the layout's loop keeps the only inline copy.
    void add_held_line(uint32_t begin, uint32_t end, bool has_zero);
    // Hands on the last paragraph.
    void finish();

private:
    ParagraphJoiner(const ParagraphJoiner&);
    ParagraphJoiner& operator=(const ParagraphJoiner&);

    const unsigned char* bytes;
    bool utf8;
    wrap_rule::Wrapping wrapping;
    ParagraphSink& sink;
    std::vector<TextSpan>& spans;
    // The shape of the paragraph's last line (its length in bytes), where its text ends without its
    // closing blanks, and whether that line may go on at all: not before the first line or after a
    // paragraph handed on, and not when it holds a zero byte (it ends there).
    wrap_rule::LineShape last;
    uint32_t last_text_end;
    bool last_may_go_on;
    uint32_t paragraph_bytes;
};

// The next line's first word and, in UTF-8, the last line's length in characters are measured
// only where the rule looks at them.
inline bool ParagraphJoiner::add_line(uint32_t begin, uint32_t end, bool has_zero)
{
    size_t text_end;
    wrap_rule::LineShape shape = wrap_rule::outline_of(bytes, begin, end, utf8, text_end, false);
    bool goes_on = false;
    if (last_may_go_on && !has_zero && paragraph_bytes + (end - begin) <= MAX_PARAGRAPH
        && wrap_rule::may_continue(last, shape, wrapping)) {
        if (last.sentence_end)
            wrap_rule::measure_first_word(bytes, begin, text_end, utf8, shape);
        if (utf8)
            last.length = wrap_rule::characters(bytes, spans.back().begin, last_text_end, last.length);
        goes_on = wrap_rule::continues_at_length(last, shape, wrapping);
    }
    if (goes_on) {
        spans.back().end = last_text_end;
        TextSpan span = { begin + static_cast<uint32_t>(shape.indent), end };
        spans.push_back(span);
        paragraph_bytes += end - begin;
    } else {
        finish();
        TextSpan span = { begin, end };
        spans.push_back(span);
        paragraph_bytes = end - begin;
    }
    last = shape;
    last_text_end = static_cast<uint32_t>(text_end);
    last_may_go_on = !has_zero;
    return goes_on;
}

inline void ParagraphJoiner::finish()
{
    last_may_go_on = false;
    if (spans.empty())
        return;
    sink.paragraph(&spans[0], static_cast<int>(spans.size()));
    spans.clear();
}
