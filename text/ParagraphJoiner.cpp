#include "text/ParagraphJoiner.h"

#include "text/LineOutline.h"

#include <string.h>

ParagraphJoiner::ParagraphJoiner(const unsigned char* bytes, bool utf8, const wrap_rule::Wrapping& wrapping,
    ParagraphSink& sink, std::vector<TextSpan>& spans)
    : bytes(bytes)
    , utf8(utf8)
    , wrapping(wrapping)
    , sink(sink)
    , spans(spans)
    , last()
    , last_text_end(0)
    , last_may_go_on(false)
    , paragraph_bytes(0)
{
    spans.clear();
}

void ParagraphJoiner::add_line(uint32_t begin, uint32_t end)
{
    add_line(begin, end, end > begin && memchr(bytes + begin, 0, end - begin) != NULL);
}

// The next line's first word counts only after a line that ends a sentence, so it is measured
// only then.
void ParagraphJoiner::add_line(uint32_t begin, uint32_t end, bool has_zero)
{
    size_t text_end;
    wrap_rule::LineShape shape = wrap_rule::outline_of(bytes, begin, end, utf8, text_end);
    bool goes_on = false;
    if (!spans.empty() && last_may_go_on && !has_zero && paragraph_bytes + (end - begin) <= MAX_PARAGRAPH) {
        if (last.sentence_end)
            wrap_rule::measure_first_word(bytes, begin, end, utf8, shape);
        goes_on = wrap_rule::continues(last, shape, wrapping);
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
}

void ParagraphJoiner::finish()
{
    if (spans.empty())
        return;
    sink.paragraph(&spans[0], static_cast<int>(spans.size()));
    spans.clear();
}
