#pragma once

#include <stdint.h>
#include <vector>

// Where one laid-out line lies in the document's bytes, in eight bytes: the bytes [start, end),
// after `lead` spaces of paragraph indentation, whether they are UTF-8 (else ISO 8859-1), and
// whether the line may be stretched to the full width.
struct LineEntry {
    uint32_t start_and_lead;
    uint32_t end_and_justifiable;

    uint32_t start() const { return start_and_lead & OFFSET_MASK; }
    int lead() const { return static_cast<int>(start_and_lead >> 30); }
    uint32_t end() const { return end_and_justifiable & OFFSET_MASK; }
    bool utf8() const { return (end_and_justifiable >> 30 & 1) != 0; }
    bool justifiable() const { return (end_and_justifiable >> 31) != 0; }

    static const uint32_t OFFSET_MASK = (static_cast<uint32_t>(1) << 30) - 1;
};

// The laid-out lines of a whole document, kept in runs of equal size: the index grows a run at a
// time and is never copied, so a book's index never needs twice its size for a moment.
class LineIndex {
public:
    LineIndex();
    ~LineIndex();

    // Adds a line; throws std::bad_alloc when memory runs out, the index staying as it was.
    void push(uint32_t start, int lead, uint32_t end, bool utf8, bool justifiable)
    {
        if (left == 0)
            add_run();
        next->start_and_lead = start | static_cast<uint32_t>(lead) << 30;
        next->end_and_justifiable = end | static_cast<uint32_t>(utf8) << 30 | static_cast<uint32_t>(justifiable) << 31;
        next++;
        left--;
        lines++;
    }
    const LineEntry& at(int index) const { return runs[index / LINES_PER_RUN][index % LINES_PER_RUN]; }
    int count() const { return lines; }
    // Lines [first, count()) are never stretched to the full width.
    void unjustify_from(int first);
    void clear();

private:
    static const int LINES_PER_RUN = 4096;

    LineIndex(const LineIndex&);
    LineIndex& operator=(const LineIndex&);

    void add_run();

    std::vector<LineEntry*> runs;
    LineEntry* next;
    int left;
    int lines;
};
