#pragma once

#include "text/HeadingFinder.h"
#include "text/LineIndex.h"
#include "text/WrapRule.h"

#include <cstddef>
#include <stdint.h>

class LayoutPass;
struct LayoutStyle;

// One layout of a book from a line where a line surely begins to as far as it has come: its lines,
// the headings it met, and the pass that lays out the rest while it goes on.
class LayoutRun {
public:
    LayoutRun();
    ~LayoutRun();

    // Starts laying out bytes[from, size) after the lines laid out so far; `from` is the beginning
    // of a source line. The headings are looked for anew when no line is laid out yet.
    void start(const unsigned char* bytes, size_t size, size_t from, int encoding, const LayoutStyle& style,
        const wrap_rule::Wrapping& joining);
    // Lays out the source lines that end before `limit`; true once the book's end is laid out.
    // Throws std::bad_alloc when the index cannot grow.
    bool run_to(size_t limit);
    // Stops the pass where it is: the lines laid out so far stay.
    void stop();
    void clear();

    bool finished() const { return pass == NULL; }
    // How far the bytes have been looked through, and up to where every line is laid out.
    size_t reached() const;
    size_t laid_out_to() const;
    uint32_t first_offset() const { return from; }
    // The line that holds byte `offset`: the last one that starts at or before it.
    int line_of(uint32_t offset) const;
    // Whether a line starts after byte `offset`, so that the line holding it is laid out whole.
    bool covers(uint32_t offset) const;
    // Whether the line holding byte `offset` is among the lines laid out.
    bool holds(uint32_t offset) const { return offset >= from && lines.count() > 0 && covers(offset); }

    LineIndex lines;
    HeadingFinder headings;

private:
    LayoutRun(const LayoutRun&);
    LayoutRun& operator=(const LayoutRun&);

    LayoutPass* pass;
    uint32_t from;
    size_t size;
};
