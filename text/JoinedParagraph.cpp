#include "text/JoinedParagraph.h"

#include "text/LineBreaker.h"
#include "text/LineIndex.h"

#include <string.h>

namespace {

// Moves offsets into the joined text back into the book: an offset inside span k, or at the blank
// after it, lies `shifts[k]` further on in the book. `starts` holds where each span begins in the
// joined text, and after the last one an offset no line reaches. `span` only moves forward, as the
// lines come in order.
class BackIntoBook {
public:
    BackIntoBook(const uint32_t* starts, const uint32_t* shifts)
        : starts(starts)
        , shifts(shifts)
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
        while (starts[span + 1] <= offset)
            span++;
        return offset + shifts[span];
    }

    const uint32_t* starts;
    const uint32_t* shifts;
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
    if (starts.size() < static_cast<size_t>(count) + 1)
        starts.resize(static_cast<size_t>(count) + 1);
    if (shifts.size() < static_cast<size_t>(count))
        shifts.resize(static_cast<size_t>(count));
    unsigned char* out = &joined[0];
    uint32_t at = 0;
    for (int k = 0; k < count; k++) {
        const uint32_t length = spans[k].end - spans[k].begin;
        starts[static_cast<size_t>(k)] = at;
        shifts[static_cast<size_t>(k)] = spans[k].begin - at;
        memcpy(out + at, bytes + spans[k].begin, length);
        at += length;
        out[at++] = ' ';
    }
    starts[static_cast<size_t>(count)] = 0xFFFFFFFFu;
    const uint32_t end = at - 1;

    // Also when the layout runs out of memory, the lines it made point into the book. No object
    // here needs destroying, as a bus error may leave this frame by a jump.
    const int first = index.count();
    try {
        breaker.lay_out(&joined[0], 0, end, indent);
    } catch (...) {
        move_back(index, first);
        throw;
    }
    move_back(index, first);
}

void JoinedParagraph::move_back(LineIndex& index, int first) const
{
    BackIntoBook back(&starts[0], &shifts[0]);
    index.change_from(first, back);
}

void JoinedParagraph::release()
{
    std::vector<unsigned char>().swap(joined);
    std::vector<uint32_t>().swap(starts);
    std::vector<uint32_t>().swap(shifts);
}
