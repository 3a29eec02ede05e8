#pragma once

#include <stdint.h>
#include <vector>

// Where one laid-out line lies in the document's bytes: the bytes [start, end), after `lead` spaces
// of paragraph indentation, whether they are UTF-8 (else ISO 8859-1), and whether the line may be
// stretched to the full width.
struct LineEntry {
    uint32_t start_and_lead;
    uint32_t end_and_justifiable;

    uint32_t start() const { return start_and_lead & OFFSET_MASK; }
    int lead() const { return static_cast<int>(start_and_lead >> 30); }
    uint32_t end() const { return end_and_justifiable & OFFSET_MASK; }
    bool utf8() const { return (end_and_justifiable >> 30 & 1) != 0; }
    bool justifiable() const { return (end_and_justifiable >> 31) != 0; }

    static LineEntry make(uint32_t start, int lead, uint32_t end, bool utf8, bool justifiable)
    {
        LineEntry entry;
        entry.start_and_lead = start | static_cast<uint32_t>(lead) << 30;
        entry.end_and_justifiable = end | static_cast<uint32_t>(utf8) << 30 | static_cast<uint32_t>(justifiable) << 31;
        return entry;
    }

    static const uint32_t OFFSET_MASK = (static_cast<uint32_t>(1) << 30) - 1;
};

// The laid-out lines of a whole document in about two bytes a line: lines come in runs of 64, each
// run holding where its first line starts, and each line its length, the bytes skipped before it,
// its indentation, its encoding and whether it may be stretched. The few lines that do not fit so
// (of 511 bytes or more, or after more than 7 skipped bytes) are kept whole beside. The index grows a block at a time and is never copied, so a book's index
// never needs twice its size for a moment.
class LineIndex {
public:
    LineIndex();
    ~LineIndex();

    // Adds a line that starts at or after the last one's end; throws std::bad_alloc when memory
    // runs out, the lines added before staying as they were. Inline: every laid-out line is added
    // here, most of them in the first branch.
    void push(uint32_t start, int lead, uint32_t end, bool utf8, bool justifiable)
    {
        const uint32_t length = end - start;
        const uint32_t skipped = start - last_end;
        const uint32_t flags = static_cast<uint32_t>(lead) << 12 | static_cast<uint32_t>(utf8) << 14
            | static_cast<uint32_t>(justifiable) << 15;
        if (next_line < run_end && length < LONG_LINE && skipped <= MOST_SKIPPED)
            *next_line++ = static_cast<uint16_t>(length | skipped << 9 | flags);
        else
            push_other(start, lead, end, utf8, flags);
        last_end = end;
        lines++;
    }
    LineEntry at(int index) const;
    // Lines [first, first + most) as far as there are any, into `out`; returns how many.
    int entries(int first, int most, LineEntry* out) const;
    LineEntry last() const { return at(lines - 1); }
    int count() const { return lines; }
    // The line that holds byte `offset`: the last one that starts at or before it; 0 when none does.
    int line_of(uint32_t offset) const;
    // Lines [first, count()) are never stretched to the full width.
    void unjustify_from(int first);
    void clear();

private:
    static const int LINES_PER_RUN = 64;
    static const int RUNS_PER_BLOCK = 64;
    static const int LINES_PER_BLOCK = LINES_PER_RUN * RUNS_PER_BLOCK;
    // A line's 16 bits: its length (9 bits, LONG_LINE for a line kept whole), the bytes skipped
    // before it (3), its lead (2), whether it is UTF-8 (1) and whether it may be stretched (1).
    static const uint32_t LONG_LINE = 511;
    static const uint32_t MOST_SKIPPED = 7;

    struct Block {
        uint32_t run_start[RUNS_PER_BLOCK];
        uint16_t lines[LINES_PER_BLOCK];
    };
    struct WholeLine {
        int line;
        LineEntry entry;
    };

    LineIndex(const LineIndex&);
    LineIndex& operator=(const LineIndex&);

    // A line that begins a run or does not fit in 16 bits.
    void push_other(uint32_t start, int lead, uint32_t end, bool utf8, uint32_t flags);
    void start_run(uint32_t start);
    const LineEntry& whole_line(int line) const;
    LineEntry decode(const Block& block, int block_first_line, int k, uint32_t end) const;
    uint32_t run_start(int run) const;

    std::vector<Block*> blocks;
    std::vector<WholeLine> whole_lines;
    int lines;
    // Where the next line goes, where its run ends, and where the last line ended.
    uint16_t* next_line;
    uint16_t* run_end;
    uint32_t last_end;
};
