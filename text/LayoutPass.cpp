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

// Zero bytes are looked for a few kilobytes ahead rather than line by line: no zero byte lies
// between the line's beginning and zero_bound, a zero byte's place or the end of the search.
// In a book whose lines are joined, the finder holds the lines that may be a heading's until it
// knows: a heading's lines are never joined. A line that goes on a paragraph is text; one that
// begins a paragraph is taken back from the joiner when the finder holds it. The loop is one
// function, so that the joiner's test of each line is laid in it.
bool LayoutPass::run_to(size_t limit)
{
    const char* text = reinterpret_cast<const char*>(bytes);
    const size_t stop = std::min(limit, book_size);
    const size_t zero_lookahead = 4096;
    // Kept in locals while the loop runs, and handed back when it stops.
    size_t line = begin;
    size_t looked = searched;
    size_t zeros = zero_bound;
    while (!done) {
        const void* feed = stop > looked ? std::memchr(text + looked, '\n', stop - looked) : NULL;
        if (!feed && stop < book_size) {
            begin = line;
            searched = std::max(looked, stop);
            zero_bound = zeros;
            return false;
        }
        const size_t end = feed ? static_cast<const char*>(feed) - text : book_size;
        if (join) {
            bool has_zero = false;
            if (end > zeros) {
                if (zeros < line)
                    zeros = line;
                if (zeros < end && bytes[zeros] != 0) {
                    const size_t zero_stop = std::min(book_size, std::max(end, zeros + zero_lookahead));
                    const void* zero = std::memchr(bytes + zeros, 0, zero_stop - zeros);
                    zeros = zero ? static_cast<const unsigned char*>(zero) - bytes : zero_stop;
                }
                has_zero = zeros < end;
            }
            const uint32_t line_begin = static_cast<uint32_t>(line);
            const uint32_t line_end = static_cast<uint32_t>(end);
            if (held_count > 0) {
                hold_line(line, end, has_zero, headings.line(bytes, line_begin, line_end));
            } else if (joiner.add_line(line_begin, line_end, has_zero)) {
                headings.continued_line(line_end - line_begin);
            } else if (headings.line(bytes, line_begin, line_end)) {
                joiner.take_back();
                hold_line(line, end, has_zero, true);
            }
        } else {
            headings.line(bytes, static_cast<uint32_t>(line), static_cast<uint32_t>(end));
            lay_out_source_line(line, end);
        }
        if (!feed) {
            begin = line;
            zero_bound = zeros;
            finish();
            return true;
        }
        line = end + 1;
        looked = line;
    }
    return true;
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

void LayoutPass::hold_line(size_t line_begin, size_t end, bool has_zero, bool holds)
{
    release_held(holds ? headings.held_from() : NOT_HELD);
    if (!holds) {
        joiner.add_held_line(static_cast<uint32_t>(line_begin), static_cast<uint32_t>(end), has_zero);
        return;
    }
    if (held_count == MOST_HELD)
        release_held(held[1].begin);
    HeldLine& line = held[held_count++];
    line.begin = static_cast<uint32_t>(line_begin);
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
