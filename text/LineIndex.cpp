#include "text/LineIndex.h"

#include <climits>
#include <cstddef>
#include <new>

const uint32_t LineEntry::OFFSET_MASK;
const int LineIndex::LINES_PER_RUN;

LineIndex::LineIndex()
    : next(NULL)
    , left(0)
    , lines(0)
{
}

LineIndex::~LineIndex()
{
    clear();
}

void LineIndex::clear()
{
    for (size_t k = 0; k < runs.size(); k++)
        delete[] runs[k];
    std::vector<LineEntry*>().swap(runs);
    next = NULL;
    left = 0;
    lines = 0;
}

void LineIndex::add_run()
{
    // Line numbers are ints; a document beyond that is treated like running out of memory.
    if (lines > INT_MAX - LINES_PER_RUN)
        throw std::bad_alloc();
    // The list has room before the run is taken, so that nothing is lost if it cannot grow.
    if (runs.size() == runs.capacity())
        runs.reserve(runs.size() * 2 + 16);
    runs.push_back(new LineEntry[LINES_PER_RUN]);
    next = runs.back();
    left = LINES_PER_RUN;
}

void LineIndex::unjustify_from(int first)
{
    for (int k = first; k < lines; k++) {
        LineEntry& entry = runs[k / LINES_PER_RUN][k % LINES_PER_RUN];
        entry.end_and_justifiable &= ~(static_cast<uint32_t>(1) << 31);
    }
}
