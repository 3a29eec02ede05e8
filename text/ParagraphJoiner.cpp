/*
 * Builds the joiner and hands each source line to the inline add_line.
 */
#include "text/ParagraphJoiner.h"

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
    // Spans left in the caller's storage would otherwise join the first paragraph.
    spans.clear();
}

void ParagraphJoiner::add_line(uint32_t begin, uint32_t end)
{
    // A line holding a zero byte ends there, so it never joins the next.
    add_line(begin, end, end > begin && memchr(bytes + begin, 0, end - begin) != NULL);
}

void ParagraphJoiner::add_held_line(uint32_t begin, uint32_t end, bool has_zero)
{
    add_line(begin, end, has_zero);
}
