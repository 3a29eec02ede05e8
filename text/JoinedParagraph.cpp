#include "text/JoinedParagraph.h"

#include "text/LineBreaker.h"
#include "text/LineIndex.h"

#include <string.h>

namespace {

// Moves offsets into the joined text back into the book: an offset inside span k, or at the blank
// after it, lies as far from that span's beginning in the book. `span` only moves forward, as the
// lines come in order.
class BackIntoBook {
public:
    BackIntoBook(const TextSpan* spans, const uint32_t* starts, int count)
        : spans(spans)
        , starts(starts)
        , last(count - 1)
        , span(0)
    {
    }
    void operator()(LineEntry& entry)
    {
        const uint32_t start = book_offset(entry.start());
        entry.set_span(start, book_offset(entry.end()));
    }

private:
    uint32_t book_offset(uint32_t offset)
    {
        while (span < last && starts[span + 1] <= offset)
            span++;
        return spans[span].begin + (offset - starts[span]);
    }

    const TextSpan* spans;
    const uint32_t* starts;
    int last;
    int span;
};

}

void JoinedParagraph::lay_out(LineBreaker& breaker, LineIndex& index, const unsigned char* bytes, const TextSpan* spans,
    int count, bool indent)
{
    // The buffers only grow, so that a paragraph shorter than the last costs no filling.
    size_t size = 0;
    for (int k = 0; k < count; k++)
        size += spans[k].end - spans[k].begin + 1;
    if (joined.size() < size)
        joined.resize(size);
    if (starts.size() < static_cast<size_t>(count))
        starts.resize(static_cast<size_t>(count));
    unsigned char* out = &joined[0];
    uint32_t at = 0;
    for (int k = 0; k < count; k++) {
        const uint32_t length = spans[k].end - spans[k].begin;
        starts[static_cast<size_t>(k)] = at;
        memcpy(out + at, bytes + spans[k].begin, length);
        at += length;
        out[at++] = ' ';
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
    BackIntoBook back(spans, &starts[0], count);
    index.change_from(first, back);
}

void JoinedParagraph::release()
{
    std::vector<unsigned char>().swap(joined);
    std::vector<uint32_t>().swap(starts);
}
