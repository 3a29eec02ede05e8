#include "text/PlainTextRenderer.h"

#include "data/BookChoices.h"
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "graphics/Unicode.h"
#include "text/BusErrorGuard.h"
#include "text/LineBreaker.h"
#include "text/ParagraphJoiner.h"
#include "text/Saturate.h"
#include "text/WrapRule.h"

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

bool is_blank(unsigned char b)
{
    return b == ' ' || b == '\t';
}

// Decodes bytes[begin, end) into `out` as the line breaker reads them: a UTF-8 sequence reads no
// further than `end`, and a code 0 ends the text. Returns where the characters end.
CharInfo* decode_text(const unsigned char* bytes, uint32_t begin, uint32_t end, bool utf8, CharInfo* out)
{
    if (!utf8) {
        for (uint32_t i = begin; i < end && bytes[i] != 0; i++)
            (out++)->ch = bytes[i];
        return out;
    }
    for (uint32_t i = begin; i < end;) {
        // Bytes below 0xC0 are sequences of their own and stand for themselves.
        if (bytes[i] < 0xC0) {
            if (bytes[i] == 0)
                break;
            (out++)->ch = bytes[i++];
            continue;
        }
        int used = 0;
        const unsigned short c = util::utf8_decode_one(bytes + i, static_cast<int>(end - i), &used);
        if (c == 0)
            break;
        (out++)->ch = c;
        i += static_cast<uint32_t>(used);
    }
    return out;
}

// Decodes a line of a joined paragraph: where it holds a line end, the blanks and carriage
// returns before it, the line feed and the blanks after it are one blank, and the text on either
// side is decoded as a text of its own, as the line breaker reads each span of the paragraph.
CharInfo* decode_joined_text(const unsigned char* bytes, uint32_t begin, uint32_t end, bool utf8, CharInfo* out)
{
    uint32_t at = begin;
    for (;;) {
        const void* feed = std::memchr(bytes + at, '\n', end - at);
        if (!feed)
            return decode_text(bytes, at, end, utf8, out);
        const uint32_t line_end = static_cast<uint32_t>(static_cast<const unsigned char*>(feed) - bytes);
        uint32_t text_end = line_end;
        while (text_end > at && (is_blank(bytes[text_end - 1]) || bytes[text_end - 1] == '\r'))
            text_end--;
        out = decode_text(bytes, at, text_end, utf8, out);
        (out++)->ch = SPACE;
        at = line_end + 1;
        while (at < end && is_blank(bytes[at]))
            at++;
    }
}

}

// Hands each paragraph of a wrapped book back to the renderer.
class PlainTextRenderer::Paragraphs : public ParagraphSink {
public:
    Paragraphs(PlainTextRenderer& renderer, LineBreaker& breaker)
        : renderer(renderer)
        , breaker(breaker)
    {
    }
    void paragraph(const TextSpan* spans, int count) { renderer.lay_out_paragraph(breaker, spans, count); }

private:
    Paragraphs(const Paragraphs&);
    Paragraphs& operator=(const Paragraphs&);

    PlainTextRenderer& renderer;
    LineBreaker& breaker;
};

PlainTextRenderer::PlainTextRenderer(Options* options)
    : viewport_width(0)
    , viewport_height(0)
    , lines_per_page(0)
    , position(0)
    , max_position(0)
    , options(options)
    , font(NULL)
    , paragraphs(0)
    , wrapping()
    , joining()
    , lost(false)
{
    reset();
}

void PlainTextRenderer::reset()
{
    index.clear();
    text.clear();
    headings.start(false);
    std::vector<TextSpan>().swap(paragraph_spans);
    wrapping = wrap_rule::Wrapping();
    joining = wrap_rule::Wrapping();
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

    position = 0;
    lost = false;
    fit_page();
}

void PlainTextRenderer::add_line(std::string line, int encoding)
{
    // The line's text ends at its first zero byte, as a C string would; the indentation is decided
    // on the whole line.
    const void* zero = std::memchr(line.data(), 0, line.size());
    const size_t length = zero ? static_cast<const char*>(zero) - line.data() : line.size();
    const bool indent = layout.indent && line.size() >= 2 && line[0] != ' ';
    const size_t begin = text.size();
    if (begin == 0)
        headings.start(encoding == ENCODING_UTF8);
    text.append(line.data(), length);
    headings.line(text.data(), static_cast<uint32_t>(begin), static_cast<uint32_t>(text.size()));
    LineBreaker breaker(LineInfo::widths_of(layout.font), layout.width, encoding, index, layout.trim_starts);
    try {
        breaker.lay_out(text.data(), static_cast<uint32_t>(begin), static_cast<uint32_t>(text.size()), indent);
    } catch (const std::bad_alloc&) {
        fit_scroll_range();
        throw;
    }
    fit_scroll_range();
}

void PlainTextRenderer::add_book(BookBytes& book, int encoding)
{
    const size_t from = text.size();
    if (from == 0)
        text.swap(book);
    else
        text.append(reinterpret_cast<const char*>(book.data()), book.size());
    LayoutRequest request = { this, from, encoding };
    try {
        if (!BusErrorGuard::run(lay_out_guarded, &request))
            lost = true;
    } catch (const std::bad_alloc&) {
        fit_scroll_range();
        throw;
    }
    fit_scroll_range();
}

void PlainTextRenderer::lay_out_guarded(void* request)
{
    const LayoutRequest* layout = static_cast<const LayoutRequest*>(request);
    layout->renderer->lay_out_from(layout->from, layout->encoding);
}

void PlainTextRenderer::lay_out_from(size_t from, int encoding)
{
    const char* bytes = reinterpret_cast<const char*>(text.data());
    const size_t size = text.size();
    LineBreaker breaker(LineInfo::widths_of(layout.font), layout.width, encoding, index, layout.trim_starts);
    if (from == 0)
        headings.start(encoding == ENCODING_UTF8);
    // Line feeds are looked for up to the end of a stretch of 64 KB; each time the search reaches
    // it, the progress is told and the search goes on. With nobody to tell, the whole book is one
    // stretch, so following the progress costs nothing per line.
    const size_t report_step = 64 * 1024;
    size_t stretch_end = progress.report ? std::min(size, from + report_step) : size;
    size_t begin = from;
    // No line feed lies between begin and searched.
    size_t searched = from;
    // Whether the book is wrapped is found from a few stretches of it, whatever the setting, so that
    // the reader can tell; its lines are joined only when asked.
    if (from == 0) {
        wrapping = wrap_rule::find_wrapping(text.data(), size, encoding == ENCODING_UTF8);
        joining = joins_paragraphs() ? wrapping : wrap_rule::Wrapping();
    }
    Paragraphs to_renderer(*this, breaker);
    HeldLines held;
    held.count = 0;
    ParagraphJoiner joiner(text.data(), encoding == ENCODING_UTF8, joining, to_renderer, paragraph_spans);
    // Zero bytes are looked for a few kilobytes ahead rather than line by line: no zero byte lies
    // between the line's beginning and zero_bound, a zero byte's place or the end of the search.
    const size_t zero_lookahead = 4096;
    size_t zero_bound = from;
    const bool join = joining.width > 0;
    for (;;) {
        const void* feed = stretch_end > searched ? std::memchr(bytes + searched, '\n', stretch_end - searched) : NULL;
        if (!feed && stretch_end < size) {
            progress.report(progress.user, begin, size);
            searched = stretch_end;
            stretch_end = std::min(size, stretch_end + report_step);
            continue;
        }
        const size_t end = feed ? static_cast<const char*>(feed) - bytes : size;
        if (join) {
            bool has_zero = false;
            if (end > zero_bound) {
                if (zero_bound < begin)
                    zero_bound = begin;
                if (zero_bound < end && bytes[zero_bound] != 0) {
                    const size_t stop = std::min(size, std::max(end, zero_bound + zero_lookahead));
                    const void* zero = std::memchr(bytes + zero_bound, 0, stop - zero_bound);
                    zero_bound = zero ? static_cast<const char*>(zero) - bytes : stop;
                }
                has_zero = zero_bound < end;
            }
            // The finder holds the lines that may be a heading's until it knows: a heading's lines
            // are never joined. A line that goes on a paragraph is text; one that begins a paragraph
            // is taken back from the joiner when the finder holds it.
            const uint32_t line_begin = static_cast<uint32_t>(begin);
            const uint32_t line_end = static_cast<uint32_t>(end);
            if (held.count > 0) {
                hold_line(joiner, breaker, held, begin, end, has_zero, headings.line(text.data(), line_begin, line_end));
            } else if (joiner.add_line(line_begin, line_end, has_zero)) {
                headings.continued_line(line_end - line_begin);
            } else if (headings.line(text.data(), line_begin, line_end)) {
                joiner.take_back();
                hold_line(joiner, breaker, held, begin, end, has_zero, true);
            }
        } else {
            headings.line(text.data(), static_cast<uint32_t>(begin), static_cast<uint32_t>(end));
            lay_out_source_line(breaker, begin, end);
        }
        if (!feed) {
            headings.finish();
            release_held(joiner, breaker, held, NOT_HELD);
            joiner.finish();
            return;
        }
        begin = end + 1;
        searched = begin;
    }
}

void PlainTextRenderer::lay_out_source_line(LineBreaker& breaker, size_t begin, size_t end, bool as_heading)
{
    const char* bytes = reinterpret_cast<const char*>(text.data());
    const void* zero = end > begin ? std::memchr(bytes + begin, 0, end - begin) : NULL;
    const size_t text_end = zero ? static_cast<const char*>(zero) - bytes : end;
    const bool indent = layout.indent && !as_heading && end - begin >= 2 && bytes[begin] != ' ';
    const int first = index.count();
    breaker.lay_out(text.data(), static_cast<uint32_t>(begin), static_cast<uint32_t>(text_end), indent);
    if (as_heading)
        index.unjustify_from(first);
}

void PlainTextRenderer::hold_line(ParagraphJoiner& joiner, LineBreaker& breaker, HeldLines& held, size_t begin,
    size_t end, bool has_zero, bool holds)
{
    release_held(joiner, breaker, held, holds ? headings.held_from() : NOT_HELD);
    if (!holds) {
        joiner.add_held_line(static_cast<uint32_t>(begin), static_cast<uint32_t>(end), has_zero);
        return;
    }
    if (held.count == HeldLines::MOST)
        release_held(joiner, breaker, held, held.lines[1].begin);
    HeldLines::Line& line = held.lines[held.count++];
    line.begin = static_cast<uint32_t>(begin);
    line.end = static_cast<uint32_t>(end);
    line.has_zero = has_zero;
}

// The held lines that begin before `limit` are let go, in order: a heading's lines each as a
// paragraph of its own, the others to the joiner.
void PlainTextRenderer::release_held(ParagraphJoiner& joiner, LineBreaker& breaker, HeldLines& held, uint32_t limit)
{
    int released = 0;
    for (; released < held.count && held.lines[released].begin < limit; released++) {
        const HeldLines::Line& line = held.lines[released];
        if (line.begin < headings.heading_lines_end()) {
            joiner.finish();
            lay_out_source_line(breaker, line.begin, line.end, true);
        } else {
            joiner.add_held_line(line.begin, line.end, line.has_zero);
        }
    }
    for (int k = released; k < held.count; k++)
        held.lines[k - released] = held.lines[k];
    held.count -= released;
}

// A paragraph of one source line is laid out as any source line is; in a longer one each joint
// is taken as one blank.
inline void PlainTextRenderer::lay_out_paragraph(LineBreaker& breaker, const TextSpan* spans, int count)
{
    if (count == 1) {
        lay_out_source_line(breaker, spans[0].begin, spans[0].end);
        return;
    }
    const bool indent = layout.indent && text.data()[spans[0].begin] != ' ';
    breaker.lay_out_joined(text.data(), spans, count, indent);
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
    max_position = saturate<int>((static_cast<long long>(index.count()) - lines_per_page) * height);
}

bool PlainTextRenderer::show(int line) const
{
    const LineEntry entry = index.at(line);
    const unsigned char* bytes = text.data();
    const uint32_t start = entry.start();
    const uint32_t end = entry.end();
    try {
        if (shown_chars.size() < entry.lead() + static_cast<size_t>(end - start))
            shown_chars.resize(entry.lead() + static_cast<size_t>(end - start));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    CharInfo* const first = shown_chars.empty() ? NULL : &shown_chars[0];
    CharInfo* out = first;
    for (int k = 0; k < entry.lead(); k++)
        (out++)->ch = SPACE;
    out = joining.width > 0 ? decode_joined_text(bytes, start, end, entry.utf8(), out)
                            : decode_text(bytes, start, end, entry.utf8(), out);
    const int count = static_cast<int>(out - first);
    shown.show(first, count, entry.justifiable());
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

void PlainTextRenderer::show_guarded(void* request)
{
    DrawRequest* draw = static_cast<DrawRequest*>(request);
    draw->shown = draw->renderer->show(draw->line);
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
    const bool at_end = max_position > 0 && position >= max_position;
    const int line_height = font ? font->get_height() : 0;
    lines_per_page = line_height != 0 ? viewport_height / line_height : 0;
    fit_scroll_range();
    if (at_end || position > max_position)
        position = max_position > 0 ? max_position : 0;
}

void PlainTextRenderer::render(SDL_Surface* target)
{
    SDL_Color bg = { 0, 0, 0, 0 };
    if (font)
        bg = font->get_bg_color();
    SDL_FillRect(target, NULL, SDL_MapRGB(target->format, bg.r, bg.g, bg.b));
    DrawRequest request = { this, target, 0, false };
    // A book whose bytes went away shows what was drawn before they did, and then nothing.
    if (!lost && !BusErrorGuard::run(draw_guarded, &request))
        lost = true;
}

void PlainTextRenderer::draw_lines(SDL_Surface* target) const
{
    const int h = font ? font->get_height() : 0;
    if (h == 0)
        return;
    int i = position / h;
    const int x = layout.margin >> 1;
    for (int y = 0; y + h <= viewport_height && i >= 0 && i < index.count(); y += h, i++) {
        // A line too long to decode in the memory left is not drawn.
        if (show(i))
            shown.render(target, x, y);
    }
}

void PlainTextRenderer::scroll_by(int pixels)
{
    long long moved = static_cast<long long>(position) + pixels;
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
    position = 0;
    long long h = font ? font->get_height() : 0;
    long long pixels = line > static_cast<unsigned long>(INT_MAX) ? INT_MAX : static_cast<long long>(line) * h;
    scroll_by(saturate<int>(pixels));
}

void PlainTextRenderer::go_to_percent(float percent)
{
    // A percentage that is not a number (a damaged history entry) means the top.
    if (!finite_number(percent)) {
        position = 0;
        return;
    }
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

float PlainTextRenderer::get_percent()
{
    // A document that fits on one page has nowhere to scroll: it is at its start.
    if (max_position <= 0)
        return 0.0f;
    return static_cast<float>(position) / static_cast<float>(max_position) * 100.0f;
}

uint32_t PlainTextRenderer::top_offset() const
{
    const int h = font ? font->get_height() : 0;
    if (h <= 0 || index.count() == 0)
        return 0;
    int line = position / h;
    if (line < 0)
        line = 0;
    if (line >= index.count())
        line = index.count() - 1;
    return index.at(line).start();
}

void PlainTextRenderer::go_to_offset(uint32_t offset)
{
    go_to_line(static_cast<unsigned long>(line_of_offset(offset)));
}

int PlainTextRenderer::line_of_offset(uint32_t offset) const
{
    // Lines start in document order.
    int low = 0;
    int high = index.count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (index.at(middle).start() <= offset)
            low = middle + 1;
        else
            high = middle;
    }
    return low > 0 ? low - 1 : 0;
}

const std::vector<Heading>& PlainTextRenderer::get_headings()
{
    // A document given line by line has no last line to end it; a heading on its last line counts.
    headings.finish();
    return headings.found();
}
