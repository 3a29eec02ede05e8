#include "text/PlainTextRenderer.h"

#include "data/BookChoices.h"
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "graphics/SurfaceRows.h"
#include "text/BusErrorGuard.h"
#include "text/LineText.h"
#include "text/Saturate.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

const unsigned short SPACE = 0x20;

// Whether v is a number other than an infinity: v - v is 0 for every such number and not a number
// for the others.
bool finite_number(float v)
{
    return v - v == 0.0f;
}

// A place farther than this beyond what a layout has reached is laid out in a window of its own
// rather than by laying out up to it.
const uint32_t WINDOW_REACH = 64 * 1024;

}

PlainTextRenderer::PlainTextRenderer(Options* options)
    : viewport_width(0)
    , viewport_height(0)
    , lines_per_page(0)
    , position(0)
    , max_position(0)
    , options(options)
    , font(NULL)
    , paragraphs(0)
    , lost(false)
{
    const Drawn nothing = { NULL, 0, 0, 0 };
    drawn = nothing;
    reset();
}

void PlainTextRenderer::reset()
{
    const Mark none = { 0, 0, { 0, 0, 0, 0 } };
    mark = none;
    shown.show(NULL, 0, false);
    std::vector<CharInfo>().swap(shown_chars);

    layout.font = font;
    layout.margin = options->get_margin();
    // A margin from a hand-edited options file may be anything an int holds.
    layout.width = saturate<int>(static_cast<long long>(viewport_width) - layout.margin);
    layout.justify = options->get_justify();
    layout.indent = options->get_indent();
    layout.trim_starts = options->get_trim_line_starts();
    LineInfo::set_max_width(layout.width);
    LineInfo::set_font(layout.font);
    LineInfo::set_space_char(SPACE);
    LineInfo::set_justify(layout.justify);
    LineInfo::set_trim_starts(layout.trim_starts);
    book.clear(layout);

    position = 0;
    lost = false;
    fit_page();
}

void PlainTextRenderer::add_line(std::string line, int encoding)
{
    lay_out_all();
    // The line's text ends at its first zero byte, as a C string would; the indentation is decided
    // on the whole line.
    const void* zero = std::memchr(line.data(), 0, line.size());
    const size_t length = zero ? static_cast<const char*>(zero) - line.data() : line.size();
    const bool indent = layout.indent && line.size() >= 2 && line[0] != ' ';
    try {
        book.add_line(line.data(), length, indent, encoding);
    } catch (const std::bad_alloc&) {
        fit_scroll_range();
        throw;
    }
    fit_scroll_range();
}

void PlainTextRenderer::add_book(BookBytes& bytes, int encoding)
{
    start_book(bytes, encoding);
    lay_out_all();
}

void PlainTextRenderer::start_book(BookBytes& bytes, int encoding)
{
    lay_out_all();
    book.start(bytes, encoding, joins_paragraphs());
}

void PlainTextRenderer::lay_out_all()
{
    book.lay_out_all(progress);
    leave_window_when_reached();
    fit_scroll_range();
}

bool PlainTextRenderer::lay_out_more()
{
    const bool finished = book.lay_out_more(progress);
    leave_window_when_reached();
    fit_scroll_range();
    return finished;
}

size_t PlainTextRenderer::laid_out_bytes() const
{
    return book.from_start().laid_out_to();
}

void PlainTextRenderer::lay_out_to_line(long long line)
{
    while (!book.shown().finished() && book.shown().lines.count() <= line + lines_per_page)
        book.slice_shown();
    fit_scroll_range();
}

void PlainTextRenderer::lay_out_around(uint32_t offset)
{
    const LayoutRun& whole = book.from_start();
    const LayoutRun& window = book.shown();
    if (book.in_window() && !whole.covers(offset) && offset >= window.first_offset()
        && (window.covers(offset) || offset < window.reached() + WINDOW_REACH)) {
        while (!book.shown().covers(offset))
            book.slice_shown();
    } else if (whole.covers(offset) || whole.reached() + WINDOW_REACH > offset || !book.open_window(offset)) {
        // Laid out from the start up to the place, as far as it may be: whoever follows it is told.
        drop_window();
        while (!book.from_start().covers(offset))
            lay_out_more();
    }
    fit_scroll_range();
}

void PlainTextRenderer::leave_window_when_reached()
{
    if (book.start_has_window())
        leave_window();
}

void PlainTextRenderer::leave_window()
{
    if (!book.in_window())
        return;
    const int height = font ? font->get_height() : 0;
    const uint32_t top = top_offset();
    const int within_line = height > 0 ? position % height : 0;
    drop_window();
    while (!book.from_start().covers(top))
        book.slice_from_start();
    const int line = book.from_start().line_of(top);
    lay_out_to_line(line);
    position = saturate<int>(static_cast<long long>(line) * height + within_line);
    if (position > max_position)
        position = max_position > 0 ? max_position : 0;
}

bool PlainTextRenderer::joins_paragraphs() const
{
    if (paragraphs == BookChoices::PARAGRAPHS_AS_SET)
        return options->get_join_paragraphs();
    return paragraphs == BookChoices::PARAGRAPHS_JOINED;
}

// The page reaches down to the book's last line: at the end its last whole row holds it, whatever
// the height of the page and of the lines.
void PlainTextRenderer::fit_scroll_range()
{
    const long long height = font ? font->get_height() : 0;
    max_position = saturate<int>((static_cast<long long>(lines().count()) - lines_per_page) * height);
}

bool PlainTextRenderer::show(const LineEntry& entry) const
{
    const unsigned char* bytes = book.bytes().data();
    const uint32_t start = entry.start();
    const uint32_t end = entry.end();
    CharInfo* first = NULL;
    if (!make_room(entry.lead() + static_cast<size_t>(end - start), first))
        return false;
    CharInfo* out = first;
    for (int k = 0; k < entry.lead(); k++)
        (out++)->ch = SPACE;
    out = book.joined() ? line_text::decode_joined(bytes, start, end, entry.utf8(), out)
                            : line_text::decode(bytes, start, end, entry.utf8(), out);
    const int count = static_cast<int>(out - first);
    shown.show(first, count, entry.justifiable());
    return true;
}

bool PlainTextRenderer::make_room(size_t count, CharInfo*& first) const
{
    try {
        if (shown_chars.size() < count)
            shown_chars.resize(count);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    first = shown_chars.empty() ? NULL : &shown_chars[0];
    return true;
}

const LineInfo* PlainTextRenderer::get_line(int index) const
{
    DrawRequest request = { this, NULL, index, false };
    if (!lost && !BusErrorGuard::run(show_guarded, &request))
        lost = true;
    if (!request.shown)
        shown.show(NULL, 0, false);
    return &shown;
}

const LineInfo* PlainTextRenderer::line_at_offset(uint32_t offset) const
{
    if (book.shown().holds(offset))
        return get_line(line_of_offset(offset));
    SourceRequest request = { this, offset, false };
    if (!lost && !BusErrorGuard::run(show_source_guarded, &request))
        lost = true;
    if (!request.shown)
        shown.show(NULL, 0, false);
    return &shown;
}

void PlainTextRenderer::show_source_guarded(void* request)
{
    SourceRequest* source = static_cast<SourceRequest*>(request);
    source->shown = source->renderer->show_source(source->offset);
}

bool PlainTextRenderer::show_source(uint32_t offset) const
{
    const BookBytes& text = book.bytes();
    if (offset >= text.size())
        return false;
    size_t begin = 0;
    size_t end = 0;
    line_text::source_line(text.data(), text.size(), offset, 256, begin, end);
    CharInfo* first = NULL;
    if (!make_room(end - begin, first))
        return false;
    CharInfo* out = line_text::decode(text.data(), static_cast<uint32_t>(begin), static_cast<uint32_t>(end), book.encoding() == ENCODING_UTF8, first);
    shown.show(first, static_cast<int>(out - first), false);
    return true;
}

void PlainTextRenderer::show_guarded(void* request)
{
    DrawRequest* draw = static_cast<DrawRequest*>(request);
    draw->shown = draw->renderer->show(draw->renderer->lines().at(draw->line));
}

void PlainTextRenderer::draw_guarded(void* request)
{
    const DrawRequest* draw = static_cast<const DrawRequest*>(request);
    draw->renderer->draw_lines(draw->target);
}

void PlainTextRenderer::set_viewport_height(int height)
{
    viewport_height = height;
    fit_page();
}

// A page at the end of the book stays at its end when the page changes height, and no page is left
// beyond the end: the last line stays in view and the per cent never passes 100.
void PlainTextRenderer::fit_page()
{
    const bool at_end = max_position > 0 && position >= max_position && book.shown().finished();
    const int line_height = font ? font->get_height() : 0;
    lines_per_page = line_height != 0 ? viewport_height / line_height : 0;
    fit_scroll_range();
    if (at_end || position > max_position)
        position = max_position > 0 ? max_position : 0;
}

void PlainTextRenderer::render(SDL_Surface* target)
{
    // A taller page, or one at the end of what is laid out, is laid out before it is drawn.
    const int height = font ? font->get_height() : 0;
    if (height > 0)
        lay_out_to_line(position / height);
    clear(target, NULL);
    DrawRequest request = { this, target, 0, false };
    // A book whose bytes went away shows what was drawn before they did, and then nothing.
    if (!lost && !BusErrorGuard::run(draw_guarded, &request))
        lost = true;
    const Drawn page = { target, height > 0 ? position / height : 0, viewport_height, book.generation() };
    drawn = page;
}

void PlainTextRenderer::clear(SDL_Surface* target, SDL_Rect* area) const
{
    SDL_Color bg = { 0, 0, 0, 0 };
    if (font)
        bg = font->get_bg_color();
    SDL_FillRect(target, area, SDL_MapRGB(target->format, bg.r, bg.g, bg.b));
}

// The page's other lines are where the last drawing put them, one row of lines further on.
void PlainTextRenderer::render_line_step(SDL_Surface* target)
{
    const int height = font ? font->get_height() : 0;
    if (height > 0)
        lay_out_to_line(position / height);
    const int first = height > 0 ? position / height : 0;
    const int step = first - drawn.first_line;
    if (height <= 0 || lines_per_page < 2 || lost || drawn.target != target || drawn.height != viewport_height
        || drawn.layout != book.generation() || (step != 1 && step != -1)) {
        render(target);
        return;
    }
    const int kept = (lines_per_page - 1) * height;
    const int new_y = step > 0 ? kept : 0;
    surface_rows::move(target, step > 0 ? height : 0, step > 0 ? 0 : height, kept);
    SDL_Rect band = { 0, static_cast<Sint16>(new_y), static_cast<Uint16>(target->w), static_cast<Uint16>(height) };
    clear(target, &band);
    DrawRequest request = { this, target, step > 0 ? first + lines_per_page - 1 : first, false };
    if (request.line < lines().count() && !BusErrorGuard::run(draw_line_guarded, &request))
        lost = true;
    drawn.first_line = first;
}

void PlainTextRenderer::draw_line_guarded(void* request)
{
    const DrawRequest* draw = static_cast<const DrawRequest*>(request);
    const int height = draw->renderer->font->get_height();
    const int first = draw->renderer->position / height;
    draw->renderer->draw_line(draw->target, draw->line, (draw->line - first) * height);
}

void PlainTextRenderer::draw_line(SDL_Surface* target, int line, int y) const
{
    const LineEntry entry = lines().at(line);
    if (!show(entry))
        return;
    draw_mark(target, entry, layout.margin >> 1, y);
    shown.render(target, layout.margin >> 1, y);
}

void PlainTextRenderer::set_mark(uint32_t start, uint32_t end, SDL_Color colour)
{
    mark.start = start;
    mark.end = end;
    mark.colour = colour;
}

bool PlainTextRenderer::read_bytes(void (*read)(void* context), void* context) const
{
    if (!lost && !BusErrorGuard::run(read, context))
        lost = true;
    return !book_lost();
}

int PlainTextRenderer::chars_before(const LineEntry& entry, uint32_t offset) const
{
    try {
        if (mark_chars.size() < offset - entry.start() + 1)
            mark_chars.resize(offset - entry.start() + 1);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    const unsigned char* bytes = book.bytes().data();
    CharInfo* first = &mark_chars[0];
    const CharInfo* end = book.joined() ? line_text::decode_joined(bytes, entry.start(), offset, entry.utf8(), first)
                                        : line_text::decode(bytes, entry.start(), offset, entry.utf8(), first);
    return entry.lead() + static_cast<int>(end - first);
}

void PlainTextRenderer::draw_mark(SDL_Surface* target, const LineEntry& entry, int x, int y) const
{
    const uint32_t from = std::max(mark.start, entry.start());
    const uint32_t to = std::min(mark.end, entry.end());
    const int count = shown.get_count();
    if (from >= to || count == 0 || !font)
        return;
    const int before = chars_before(entry, from);
    const int upto = chars_before(entry, to);
    if (before >= count)
        return;
    if (!shown.is_formatted())
        shown.format();
    const int left = shown.get_x(before);
    const int right = upto < count ? shown.get_x(upto) : shown.get_x(count - 1) + LineInfo::widths_of(font)[shown.get_char(count - 1)];
    SDL_Rect area = { static_cast<Sint16>(x + left), static_cast<Sint16>(y), static_cast<Uint16>(std::max(right - left, 1)),
        static_cast<Uint16>(font->get_height()) };
    SDL_FillRect(target, &area, SDL_MapRGB(target->format, mark.colour.r, mark.colour.g, mark.colour.b));
}

void PlainTextRenderer::draw_lines(SDL_Surface* target) const
{
    const int h = font ? font->get_height() : 0;
    if (h == 0)
        return;
    const int first = position / h;
    const int x = layout.margin >> 1;
    // The page's lines are read from the index one after another, a few dozen at a time.
    const int most = 64;
    LineEntry entries[most];
    int in_hand_from = first;
    int in_hand = 0;
    for (int y = 0, i = first; y + h <= viewport_height && i >= 0 && i < lines().count(); y += h, i++) {
        if (i >= in_hand_from + in_hand) {
            in_hand_from = i;
            in_hand = lines().entries(i, most, entries);
        }
        // A line too long to decode in the memory left is not drawn.
        const LineEntry& entry = entries[i - in_hand_from];
        if (!show(entry))
            continue;
        draw_mark(target, entry, x, y);
        shown.render(target, x, y);
    }
}

void PlainTextRenderer::drop_window()
{
    book.drop_window();
    fit_scroll_range();
}

void PlainTextRenderer::scroll_by(int pixels)
{
    const int height = font ? font->get_height() : 0;
    long long moved = static_cast<long long>(position) + pixels;
    if (pixels > 0 && height > 0)
        lay_out_to_line(moved / height);
    // Above a window's first line, a window opened farther back, or the whole book once it has come
    // as far, holds the lines.
    while (moved < 0 && book.in_window() && book.shown().first_offset() > 0 && height > 0) {
        const uint32_t top = top_offset();
        const int within_line = position % height;
        if (!book.open_window(book.shown().first_offset() - 1)) {
            while (!book.from_start().covers(top))
                book.slice_from_start();
        }
        const int line = line_of_offset(top);
        lay_out_to_line(line);
        position = saturate<int>(static_cast<long long>(line) * height + within_line);
        moved = static_cast<long long>(position) + pixels;
    }
    if (moved > max_position)
        moved = max_position;
    if (moved < 0)
        moved = 0;
    position = static_cast<int>(moved);
}

void PlainTextRenderer::next_line()
{
    scroll_by(font ? font->get_height() : 0);
}

void PlainTextRenderer::prev_line()
{
    scroll_by(font ? -font->get_height() : 0);
}

void PlainTextRenderer::next_page()
{
    int h = font ? font->get_height() : 0;
    scroll_by(saturate<int>(static_cast<long long>(h) * lines_per_page));
}

void PlainTextRenderer::prev_page()
{
    int h = font ? font->get_height() : 0;
    scroll_by(saturate<int>(-static_cast<long long>(h) * lines_per_page));
}

void PlainTextRenderer::go_to_line(unsigned long line)
{
    lay_out_to_line(line > static_cast<unsigned long>(INT_MAX) ? INT_MAX : static_cast<long long>(line));
    position = 0;
    long long h = font ? font->get_height() : 0;
    long long pixels = line > static_cast<unsigned long>(INT_MAX) ? INT_MAX : static_cast<long long>(line) * h;
    scroll_by(saturate<int>(pixels));
}

// Until the book is laid out whole, a per cent is the share of its bytes before the place, and
// the end is the page that holds its last line.
void PlainTextRenderer::go_to_share(float percent)
{
    if (book.from_start().finished() || !finite_number(percent)) {
        go_to_percent(percent);
        return;
    }
    go_to_offset(offset_at_share(percent));
    if (percent >= 100.0f) {
        while (!book.shown().finished())
            book.slice_shown();
        fit_scroll_range();
        position = max_position > 0 ? max_position : 0;
    }
}

void PlainTextRenderer::go_to_percent(float percent)
{
    // A percentage that is not a number (a damaged history entry) means the top, as 0 does: the top
    // needs no more of the book laid out than its first page.
    if (!finite_number(percent) || percent == 0.0f) {
        go_to_offset(0);
        position = 0;
        return;
    }
    lay_out_all();
    double target = static_cast<double>(max_position) * percent / 100.0;
    // The nearest line: a per cent read back with a few digits comes back to the line it was taken
    // at, where truncating could land a line above it.
    const int height = font ? font->get_height() : 0;
    if (height > 0)
        target = std::floor(target / height + 0.5) * height;
    // Truncation keeps every value in (INT_MIN - 1, INT_MAX + 1); beyond, the nearest int.
    if (target >= 2147483648.0)
        position = INT_MAX;
    else if (target <= -2147483649.0)
        position = INT_MIN;
    else
        position = static_cast<int>(target);
}

float PlainTextRenderer::share_of(uint32_t offset) const
{
    const double size = static_cast<double>(book.bytes().size());
    return size > 0 ? static_cast<float>(std::min(1.0, offset / size) * 100.0) : 0.0f;
}

uint32_t PlainTextRenderer::offset_at_share(float percent) const
{
    const double share = percent <= 0.0f ? 0.0 : (percent >= 100.0f ? 1.0 : percent / 100.0);
    return static_cast<uint32_t>(share * static_cast<double>(book.bytes().size()));
}

float PlainTextRenderer::get_percent()
{
    if (!book.from_start().finished())
        return share_of(top_offset());
    // A document that fits on one page has nowhere to scroll: it is at its start.
    if (max_position <= 0)
        return 0.0f;
    return static_cast<float>(position) / static_cast<float>(max_position) * 100.0f;
}

uint32_t PlainTextRenderer::top_offset() const
{
    const int h = font ? font->get_height() : 0;
    const LineIndex& shown_lines = lines();
    if (h <= 0 || shown_lines.count() == 0)
        return 0;
    int line = position / h;
    if (line < 0)
        line = 0;
    if (line >= shown_lines.count())
        line = shown_lines.count() - 1;
    return shown_lines.at(line).start();
}

void PlainTextRenderer::go_to_offset(uint32_t offset)
{
    lay_out_around(offset);
    go_to_line(static_cast<unsigned long>(line_of_offset(offset)));
}

int PlainTextRenderer::line_of_offset(uint32_t offset) const
{
    return book.shown().line_of(offset);
}

const std::vector<Heading>& PlainTextRenderer::get_headings()
{
    return book.headings();
}
