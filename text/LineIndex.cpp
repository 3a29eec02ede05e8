#include "text/LineIndex.h"

#include <climits>
#include <cstddef>
#include <new>

const uint32_t LineEntry::OFFSET_MASK;
const int LineIndex::LINES_PER_RUN;
const int LineIndex::RUNS_PER_BLOCK;
const int LineIndex::LINES_PER_BLOCK;
const uint32_t LineIndex::LONG_LINE;
const uint32_t LineIndex::MOST_SKIPPED;

LineIndex::LineIndex()
    : lines(0)
    , next_line(NULL)
    , run_end(NULL)
    , last_end(0)
{
}

LineIndex::~LineIndex()
{
    clear();
}

void LineIndex::clear()
{
    for (size_t k = 0; k < blocks.size(); k++)
        delete blocks[k];
    std::vector<Block*>().swap(blocks);
    std::vector<WholeLine>().swap(whole_lines);
    lines = 0;
    next_line = NULL;
    run_end = NULL;
    last_end = 0;
}

void LineIndex::push_other(uint32_t start, int lead, uint32_t end, bool utf8, uint32_t flags)
{
    const bool new_run = next_line == run_end;
    if (new_run)
        start_run(start);
    const bool whole = end - start >= LONG_LINE || (!new_run && start - last_end > MOST_SKIPPED);
    if (whole) {
        try {
            WholeLine kept;
            kept.line = lines;
            kept.entry = LineEntry::make(start, lead, end, utf8, false);
            whole_lines.push_back(kept);
        } catch (const std::bad_alloc&) {
            if (new_run)
                run_end = next_line;
            throw;
        }
    }
    // A line kept whole, or a run's first, skips nothing: its start is kept.
    const uint32_t skipped = whole || new_run ? 0 : start - last_end;
    *next_line++ = static_cast<uint16_t>((whole ? LONG_LINE : end - start) | skipped << 9 | flags);
}

void LineIndex::start_run(uint32_t start)
{
    const int in_block = lines % LINES_PER_BLOCK;
    if (in_block == 0) {
        // Line numbers are ints; a document beyond that is treated like running out of memory.
        if (lines > INT_MAX - LINES_PER_BLOCK)
            throw std::bad_alloc();
        // The list has room before the block is taken, so that nothing is lost if it cannot grow.
        if (blocks.size() == blocks.capacity())
            blocks.reserve(blocks.size() * 2 + 16);
        blocks.push_back(new Block);
    }
    Block& block = *blocks.back();
    block.run_start[in_block / LINES_PER_RUN] = start;
    next_line = &block.lines[in_block];
    run_end = next_line + LINES_PER_RUN;
}

const LineEntry& LineIndex::whole_line(int line) const
{
    size_t low = 0;
    size_t high = whole_lines.size();
    while (high - low > 1) {
        const size_t middle = low + (high - low) / 2;
        if (whole_lines[middle].line <= line)
            low = middle;
        else
            high = middle;
    }
    return whole_lines[low].entry;
}

uint32_t LineIndex::run_start(int run) const
{
    return blocks[run / RUNS_PER_BLOCK]->run_start[run % RUNS_PER_BLOCK];
}

// Line k of a block, whose line before ends at `end`: a line kept whole is looked up, the others
// start that many skipped bytes after it.
LineEntry LineIndex::decode(const Block& block, int block_first_line, int k, uint32_t end) const
{
    const uint32_t packed = block.lines[k];
    const bool justifiable = (packed >> 15) != 0;
    if ((packed & LONG_LINE) == LONG_LINE) {
        const LineEntry& whole = whole_line(block_first_line + k);
        return LineEntry::make(whole.start(), whole.lead(), whole.end(), whole.utf8(), justifiable);
    }
    const uint32_t start = end + (packed >> 9 & MOST_SKIPPED);
    const bool utf8 = (packed >> 14 & 1) != 0;
    return LineEntry::make(start, static_cast<int>(packed >> 12 & 3), start + (packed & LONG_LINE), utf8, justifiable);
}

// A line's start is its run's, moved on by the lengths and skipped bytes of the lines before it.
LineEntry LineIndex::at(int index) const
{
    const Block& block = *blocks[index / LINES_PER_BLOCK];
    const int in_block = index % LINES_PER_BLOCK;
    const int first = in_block - in_block % LINES_PER_RUN;
    uint32_t end = block.run_start[first / LINES_PER_RUN];
    LineEntry entry = decode(block, index - in_block, first, end);
    for (int k = first + 1; k <= in_block; k++)
        entry = decode(block, index - in_block, k, entry.end());
    return entry;
}

int LineIndex::entries(int first, int most, LineEntry* out) const
{
    const int count = most < lines - first ? most : lines - first;
    for (int k = 0; k < count; k++) {
        const int index = first + k;
        const int in_block = index % LINES_PER_BLOCK;
        const Block& block = *blocks[index / LINES_PER_BLOCK];
        // A run's first line starts where the run does; the others follow the line before.
        if (k == 0 || in_block % LINES_PER_RUN == 0)
            out[k] = at(index);
        else
            out[k] = decode(block, index - in_block, in_block, out[k - 1].end());
    }
    return count;
}

int LineIndex::line_of(uint32_t offset) const
{
    const int runs = (lines + LINES_PER_RUN - 1) / LINES_PER_RUN;
    // The last run that starts at or before the offset, then the last of its lines that does.
    int low = 0;
    int high = runs;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (run_start(middle) <= offset)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == 0)
        return 0;
    const int first = (low - 1) * LINES_PER_RUN;
    const int last = first + LINES_PER_RUN < lines ? first + LINES_PER_RUN : lines;
    const Block& block = *blocks[first / LINES_PER_BLOCK];
    const int block_first_line = first - first % LINES_PER_BLOCK;
    LineEntry entry = decode(block, block_first_line, first % LINES_PER_BLOCK, run_start(low - 1));
    int line = first;
    for (int k = first + 1; k < last; k++) {
        entry = decode(block, block_first_line, k % LINES_PER_BLOCK, entry.end());
        if (entry.start() > offset)
            break;
        line = k;
    }
    return line;
}

void LineIndex::unjustify_from(int first)
{
    for (int k = first; k < lines; k++)
        blocks[k / LINES_PER_BLOCK]->lines[k % LINES_PER_BLOCK] &= 0x7FFF;
}
