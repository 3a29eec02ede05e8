#include "text/LayoutPass.h"

#include "graphics/Encoding.h"
#include "text/HeadingFinder.h"
#include "text/LayoutStyle.h"
#include "text/LineIndex.h"
#include "text/LineInfo.h"

#include <algorithm>
#include <cstring>

LayoutPass::LayoutPass(const unsigned char* bytes, size_t size, size_t from, int encoding, const LayoutStyle& style,
    const wrap_rule::Wrapping& joining, LineIndex& index, HeadingFinder& headings)
    : bytes(bytes)
    , book_size(size)
    , indent(style.indent)
    , join(joining.width > 0)
    , index(index)
    , headings(headings)
    , breaker(LineInfo::widths_of(style.font), style.width, encoding, index, style.trim_starts)
    , spans()
    , to_pass(*this)
    , joiner(bytes, encoding == ENCODING_UTF8, joining, to_pass, spans)
    , held_count(0)
    , begin(from)
    , searched(from)
    , zero_bound(from)
    , done(false)
{
}

bool LayoutPass::run_to(size_t limit)
{
    const char* text = reinterpret_cast<const char*>(bytes);
    const size_t stop = std::min(limit, book_size);
    while (!done) {
        const void* feed = stop > searched ? std::memchr(text + searched, '\n', stop - searched) : NULL;
        if (!feed && stop < book_size) {
            searched = std::max(searched, stop);
            return false;
        }
        const size_t end = feed ? static_cast<const char*>(feed) - text : book_size;
        if (join) {
            joined_line(end);
        } else {
            headings.line(bytes, static_cast<uint32_t>(begin), static_cast<uint32_t>(end));
            lay_out_source_line(begin, end);
        }
        if (!feed) {
            finish();
            return true;
        }
        begin = end + 1;
        searched = begin;
    }
    return true;
}

// The finder holds the lines that may be a heading's until it knows: a heading's lines are never
// joined. A line that goes on a paragraph is text; one that begins a paragraph is taken back from
// the joiner when the finder holds it.
void LayoutPass::joined_line(size_t end)
{
    const bool has_zero = has_zero_before(end);
    const uint32_t line_begin = static_cast<uint32_t>(begin);
    const uint32_t line_end = static_cast<uint32_t>(end);
    if (held_count > 0) {
        hold_line(end, has_zero, headings.line(bytes, line_begin, line_end));
    } else if (joiner.add_line(line_begin, line_end, has_zero)) {
        headings.continued_line(line_end - line_begin);
    } else if (headings.line(bytes, line_begin, line_end)) {
        joiner.take_back();
        hold_line(end, has_zero, true);
    }
}

// Zero bytes are looked for a few kilobytes ahead rather than line by line.
bool LayoutPass::has_zero_before(size_t end)
{
    const size_t lookahead = 4096;
    if (end <= zero_bound)
        return false;
    if (zero_bound < begin)
        zero_bound = begin;
    if (zero_bound < end && bytes[zero_bound] != 0) {
        const size_t stop = std::min(book_size, std::max(end, zero_bound + lookahead));
        const void* zero = std::memchr(bytes + zero_bound, 0, stop - zero_bound);
        zero_bound = zero ? static_cast<const unsigned char*>(zero) - bytes : stop;
    }
    return zero_bound < end;
}

void LayoutPass::lay_out_source_line(size_t line_begin, size_t end, bool as_heading)
{
    const void* zero = end > line_begin ? std::memchr(bytes + line_begin, 0, end - line_begin) : NULL;
    const size_t text_end = zero ? static_cast<const unsigned char*>(zero) - bytes : end;
    const bool indented = indent && !as_heading && end - line_begin >= 2 && bytes[line_begin] != ' ';
    const int first = index.count();
    breaker.lay_out(bytes, static_cast<uint32_t>(line_begin), static_cast<uint32_t>(text_end), indented);
    if (as_heading)
        index.unjustify_from(first);
}

void LayoutPass::hold_line(size_t end, bool has_zero, bool holds)
{
    release_held(holds ? headings.held_from() : NOT_HELD);
    if (!holds) {
        joiner.add_held_line(static_cast<uint32_t>(begin), static_cast<uint32_t>(end), has_zero);
        return;
    }
    if (held_count == MOST_HELD)
        release_held(held[1].begin);
    HeldLine& line = held[held_count++];
    line.begin = static_cast<uint32_t>(begin);
    line.end = static_cast<uint32_t>(end);
    line.has_zero = has_zero;
}

void LayoutPass::release_held(uint32_t limit)
{
    int released = 0;
    for (; released < held_count && held[released].begin < limit; released++) {
        const HeldLine& line = held[released];
        if (line.begin < headings.heading_lines_end()) {
            joiner.finish();
            lay_out_source_line(line.begin, line.end, true);
        } else {
            joiner.add_held_line(line.begin, line.end, line.has_zero);
        }
    }
    for (int k = released; k < held_count; k++)
        held[k - released] = held[k];
    held_count -= released;
}

// A paragraph of one source line is laid out as any source line is; in a longer one each joint
// is taken as one blank.
void LayoutPass::paragraph(const TextSpan* paragraph_spans, int count)
{
    if (count == 1) {
        lay_out_source_line(paragraph_spans[0].begin, paragraph_spans[0].end);
        return;
    }
    const bool indented = indent && bytes[paragraph_spans[0].begin] != ' ';
    breaker.lay_out_joined(bytes, paragraph_spans, count, indented);
}

void LayoutPass::finish()
{
    done = true;
    searched = book_size;
    headings.finish();
    release_held(NOT_HELD);
    joiner.finish();
}
