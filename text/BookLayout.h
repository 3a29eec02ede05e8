#pragma once

#include "text/BookBytes.h"
#include "text/LayoutRun.h"
#include "text/LayoutStyle.h"
#include "text/LoadProgress.h"
#include "text/WrapRule.h"

#include <cstddef>
#include <stdint.h>
#include <string>

// The slice scheduler: a book's bytes and their layout, carried on a slice at a time. The layout
// from the book's start goes on while the reader rests; a place it has not come to yet is laid
// out first, in a window from a little before it, which is what is shown until the layout from the
// start comes that far. Every reading of the bytes runs under the bus error guard: a book cut short
// meanwhile ends only the reading, and is lost from then on.
class BookLayout {
public:
    // A slice: at about 25 instructions a byte at most, a button waits a few milliseconds for it on
    // the console.
    static const size_t SLICE_BYTES = 32 * 1024;

    BookLayout();

    // Forgets the book; the next one is laid out with `style`.
    void clear(const LayoutStyle& style);
    // Takes the book's bytes over, or adds them after those held, and starts laying them out from
    // where those end; its lines are joined into paragraphs when `joined` and it is found wrapped.
    void start(BookBytes& book, int encoding, bool joined);
    // A line of text added after the bytes held and laid out at once, `indent` deciding its first
    // line; throws std::bad_alloc when memory runs out.
    void add_line(const char* data, size_t length, bool indent, int encoding);

    // The lines shown: the window's while there is one, else those laid out from the start.
    const LayoutRun& shown() const { return windowed ? window : whole; }
    const LayoutRun& from_start() const { return whole; }
    bool in_window() const { return windowed; }
    // Whether the whole book is laid out from its start and shown so.
    bool laid_out() const { return whole.finished() && !windowed; }

    // One more slice of the lines shown, or of those from the start; true when that layout is done
    // or can go no further.
    bool slice_shown() { return run_slice(windowed ? window : whole); }
    bool slice_from_start() { return run_slice(whole); }
    // The layout from the start up to the book's end, telling `progress` every few dozen kilobytes.
    void lay_out_all(const LoadProgress& progress);
    // One more slice of the layout from the start, telling `progress` unless it is done; true when
    // it is done or can go no further.
    bool lay_out_more(const LoadProgress& progress);
    // Opens a window laid out from a line that surely begins a little before `offset` until the
    // line that holds it; false, with no window, when no such line is near (the layout from the start
    // must come there). True also when the book went or memory ran out meanwhile.
    bool open_window(uint32_t offset);
    void drop_window();
    // Whether the layout from the start has come as far as the window's last line.
    bool start_has_window() const;

    // The headings met by the layout from the start; finished once it has reached the end.
    const std::vector<Heading>& headings();
    const BookBytes& bytes() const { return text; }
    int encoding() const { return book_encoding; }
    int wrap_width() const { return wrapping.width; }
    bool joined() const { return joining.width > 0; }
    bool lost() const { return bytes_lost; }
    bool memory_short() const { return short_of_memory; }
    // A count that moves on with every new layout and every window opened or left.
    unsigned generation() const { return layouts; }

private:
    struct SliceRequest {
        LayoutRun* run;
        size_t limit;
    };
    struct WindowRequest {
        BookLayout* layout;
        uint32_t offset;
        bool opened;
    };
    static void slice_guarded(void* request);
    static void open_window_guarded(void* request);
    bool run_slice(LayoutRun& run);
    bool run_to(LayoutRun& run, size_t limit);
    // Nothing more is laid out of a book gone or too big for memory.
    void stop_when_failed();

    BookBytes text;
    LayoutStyle style;
    LayoutRun whole;
    LayoutRun window;
    bool windowed;
    int book_encoding;
    // The width at which the book's lines were found wrapped (0: not wrapped), and the wrapping its
    // lines are joined by (width 0: not joined).
    wrap_rule::Wrapping wrapping;
    wrap_rule::Wrapping joining;
    bool bytes_lost;
    bool short_of_memory;
    unsigned layouts;
};
