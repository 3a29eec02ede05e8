#include "text/BookLayout.h"

#include "graphics/Encoding.h"
#include "text/BusErrorGuard.h"
#include "text/LineBreaker.h"
#include "text/LineInfo.h"
#include "text/LineStarts.h"

#include <new>

const size_t BookLayout::SLICE_BYTES;

namespace {

// The bytes between two reports of a layout someone follows.
const size_t REPORT_STEP = 64 * 1024;

}

BookLayout::BookLayout()
    : windowed(false)
    , book_encoding(0)
    , wrapping()
    , joining()
    , bytes_lost(false)
    , short_of_memory(false)
    , layouts(0)
{
    const LayoutStyle none = { NULL, 0, 0, false, false, false };
    style = none;
}

void BookLayout::clear(const LayoutStyle& new_style)
{
    layouts++;
    style = new_style;
    whole.clear();
    window.clear();
    windowed = false;
    text.clear();
    wrapping = wrap_rule::Wrapping();
    joining = wrap_rule::Wrapping();
    bytes_lost = false;
    short_of_memory = false;
}

// Whether the book is wrapped is found from a few stretches of it, whatever the setting, so that
// the reader can tell; its lines are joined only when asked.
void BookLayout::start(BookBytes& book, int encoding, bool joined)
{
    const size_t from = text.size();
    if (from == 0)
        text.swap(book);
    else
        text.append(reinterpret_cast<const char*>(book.data()), book.size());
    book_encoding = encoding;
    if (from == 0) {
        wrapping = wrap_rule::find_wrapping(text.data(), text.size(), encoding == ENCODING_UTF8);
        joining = joined ? wrapping : wrap_rule::Wrapping();
    }
    whole.start(text.data(), text.size(), from, encoding, style, joining);
}

void BookLayout::add_line(const char* data, size_t length, bool indent, int encoding)
{
    const size_t begin = text.size();
    if (begin == 0)
        whole.headings.start(encoding == ENCODING_UTF8);
    text.append(data, length);
    whole.headings.line(text.data(), static_cast<uint32_t>(begin), static_cast<uint32_t>(text.size()));
    LineBreaker breaker(LineInfo::widths_of(style.font), style.width, encoding, whole.lines, style.trim_starts);
    breaker.lay_out(text.data(), static_cast<uint32_t>(begin), static_cast<uint32_t>(text.size()), indent);
}

// The next slice is asked for while this one is laid out, so that reading the card and laying out
// go on together.
bool BookLayout::run_slice(LayoutRun& run)
{
    text.read_ahead(run.reached() + SLICE_BYTES, SLICE_BYTES);
    return run_to(run, run.reached() + SLICE_BYTES);
}

bool BookLayout::run_to(LayoutRun& run, size_t limit)
{
    if (run.finished())
        return true;
    SliceRequest request = { &run, limit };
    try {
        if (!BusErrorGuard::run(slice_guarded, &request))
            bytes_lost = true;
    } catch (const std::bad_alloc&) {
        short_of_memory = true;
    }
    stop_when_failed();
    return run.finished();
}

void BookLayout::slice_guarded(void* request)
{
    const SliceRequest* slice = static_cast<const SliceRequest*>(request);
    slice->run->run_to(slice->limit);
}

void BookLayout::stop_when_failed()
{
    if (bytes_lost || short_of_memory) {
        whole.stop();
        window.stop();
    }
}

// Someone who follows the layout is told every few dozen kilobytes; with nobody to tell, the rest
// of the book is one slice, so that a line costs nothing more than its layout.
void BookLayout::lay_out_all(const LoadProgress& progress)
{
    while (!whole.finished()) {
        if (!run_to(whole, progress.report ? whole.reached() + REPORT_STEP : text.size()) && progress.report)
            progress.report(progress.user, whole.laid_out_to(), text.size());
    }
}

bool BookLayout::lay_out_more(const LoadProgress& progress)
{
    const bool finished = run_slice(whole);
    if (!finished && progress.report)
        progress.report(progress.user, whole.laid_out_to(), text.size());
    return finished;
}

bool BookLayout::open_window(uint32_t offset)
{
    drop_window();
    WindowRequest request = { this, offset, false };
    try {
        if (!BusErrorGuard::run(open_window_guarded, &request))
            bytes_lost = true;
    } catch (const std::bad_alloc&) {
        short_of_memory = true;
    }
    stop_when_failed();
    windowed = request.opened && !bytes_lost && !short_of_memory;
    return windowed || bytes_lost || short_of_memory;
}

void BookLayout::open_window_guarded(void* request)
{
    WindowRequest* open = static_cast<WindowRequest*>(request);
    BookLayout& layout = *open->layout;
    const size_t start = line_starts::sure_before(layout.text.data(), open->offset, layout.joined());
    if (start == line_starts::NONE)
        return;
    LayoutRun& window = layout.window;
    window.start(layout.text.data(), layout.text.size(), start, layout.book_encoding, layout.style, layout.joining);
    open->opened = true;
    while (!window.covers(open->offset))
        window.run_to(window.reached() + SLICE_BYTES);
}

void BookLayout::drop_window()
{
    layouts++;
    windowed = false;
    window.clear();
}

// The layout from the start has the window's lines once a line of it starts after the window's last.
bool BookLayout::start_has_window() const
{
    if (!windowed)
        return false;
    return whole.finished() || (window.lines.count() > 0 && whole.covers(window.lines.last().start()));
}

const std::vector<Heading>& BookLayout::headings()
{
    // A document given line by line has no last line to end it; a heading on its last line counts.
    // One still being laid out has found the headings before the layout's place.
    if (whole.finished())
        whole.headings.finish();
    return whole.headings.found();
}
