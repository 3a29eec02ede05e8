#include "text/JoinedParagraph.h"

#include "text/LineBreaker.h"
#include "text/LineIndex.h"

#include <string.h>

namespace {

// Moves an offset into the joined text back into the book: an offset inside span k, or at the
// blank after it, lies as far from that span's beginning in the book. `span` only moves forward,
// as the lines come in order.
uint32_t book_offset(uint32_t offset, const TextSpan* spans, const uint32_t* starts, int count, int& span)
{
    while (span + 1 < count && starts[span + 1] <= offset)
        span++;
    return spans[span].begin + (offset - starts[span]);
}

}

void JoinedParagraph::lay_out(LineBreaker& breaker, LineIndex& index, const unsigned char* bytes, const TextSpan* spans,
    int count, bool indent)
{
    size_t size = 0;
    for (int k = 0; k < count; k++)
        size += spans[k].end - spans[k].begin + 1;
    joined.resize(size);
    starts.resize(static_cast<size_t>(count));
    uint32_t at = 0;
    for (int k = 0; k < count; k++) {
        const uint32_t length = spans[k].end - spans[k].begin;
        starts[static_cast<size_t>(k)] = at;
        memcpy(&joined[at], bytes + spans[k].begin, length);
        at += length;
        joined[at++] = ' ';
    }
    const uint32_t end = at - 1;

    // Also when the layout runs out of memory, the lines it made point into the book. No object
    // here needs destroying, as a bus error may leave this frame by a jump.
    const int first = index.count();
    try {
        breaker.lay_out(&joined[0], 0, end, indent);
    } catch (...) {
        move_back(index, first, spans, count);
        throw;
    }
    move_back(index, first, spans, count);
}

void JoinedParagraph::move_back(LineIndex& index, int first, const TextSpan* spans, int count) const
{
    int span = 0;
    for (int line = first; line < index.count(); line++) {
        const LineEntry entry = index.at(line);
        const uint32_t start = book_offset(entry.start(), spans, &starts[0], count, span);
        index.set_span(line, start, book_offset(entry.end(), spans, &starts[0], count, span));
    }
}

void JoinedParagraph::release()
{
    std::vector<unsigned char>().swap(joined);
    std::vector<uint32_t>().swap(starts);
}
