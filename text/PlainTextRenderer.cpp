#include "text/PlainTextRenderer.h"

#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "graphics/Unicode.h"
#include "text/LineInfo.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <new>

namespace {

const char INDENT[] = "   ";
const int INDENT_LENGTH = 3;
// A conversion buffer grown past this for one freak line is given back afterwards.
const size_t KEPT_BUFFER_CODES = 1 << 16;

int clamp_to_int(long long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

}

PlainTextRenderer::PlainTextRenderer(Options* options)
    : options(options)
{
    reset();
}

PlainTextRenderer::~PlainTextRenderer()
{
    reset();
}

void PlainTextRenderer::reset()
{
    // The lines and their characters live in the arena: end each line, then free the blocks.
    for (int i = 0; i < line_count; i++)
        line_at(i)->~LineInfo();
    line_count = 0;
    line_runs.clear();
    line_runs.shrink_to_fit();
    arena.clear();

    LineInfo::set_max_width(viewport_width - options->get_margin());
    LineInfo::set_font(font);
    LineInfo::set_space_char(0x20);
    LineInfo::set_justify(options->get_justify());

    position = 0;
    max_position = -viewport_height;
}

// Converts one source line into the reusable buffer, with the paragraph indentation in front when
// it applies, and returns the zero-terminated wide string. The text ends at its first zero byte
// whichever the encoding, as a C string would.
unsigned short* PlainTextRenderer::to_wide(const std::string& line, int encoding)
{
    const char* bytes = line.data();
    const void* zero = std::memchr(bytes, 0, line.size());
    const size_t length = zero ? static_cast<const char*>(zero) - bytes : line.size();
    const bool indent = options->get_indent() && line.size() >= 2 && line[0] != ' ';
    const size_t lead = indent ? INDENT_LENGTH : 0;

    // Positions in a line are ints; a line beyond that is treated like running out of memory.
    if (length > static_cast<size_t>(INT_MAX) - lead - 1)
        throw std::bad_alloc();
    if (wide.size() < length + lead + 1)
        wide.resize(length + lead + 1);

    unsigned short* out = wide.data();
    for (size_t k = 0; k < lead; k++)
        *out++ = static_cast<unsigned char>(INDENT[k]);

    const unsigned char* in = reinterpret_cast<const unsigned char*>(bytes);
    if (encoding == ENCODING_UTF8) {
        size_t i = 0;
        while (i < length) {
            // Bytes below 0xC0 are sequences of their own and stand for themselves.
            if (in[i] < 0xC0) {
                *out++ = in[i++];
                continue;
            }
            int used = 0;
            *out++ = util::utf8_decode_one(in + i, static_cast<int>(length - i), &used);
            i += used;
        }
    } else {
        for (size_t i = 0; i < length; i++)
            *out++ = in[i];
    }
    *out = 0;
    return wide.data();
}

void PlainTextRenderer::release_wide_buffer()
{
    std::vector<unsigned short>().swap(wide);
}

void PlainTextRenderer::add_line(std::string line, int encoding)
{
    try {
        unsigned short* text = to_wide(line, encoding);
        int next = 0;
        do {
            LineInfo* laid_out = new (room_for_next_line()) LineInfo();
            try {
                next = laid_out->process_text(text, next, arena);
            } catch (const std::bad_alloc&) {
                laid_out->~LineInfo();
                throw;
            }
            line_count++;
            int height = font ? font->get_height() : 0;
            max_position = max_position > INT_MAX - height ? INT_MAX : max_position + height;
        } while (next != -1);
    } catch (const std::bad_alloc&) {
        // What was laid out stays; the buffer goes back so the reader has room to show it.
        release_wide_buffer();
        throw;
    }
    if (wide.size() > KEPT_BUFFER_CODES)
        release_wide_buffer();
}

const LineInfo* PlainTextRenderer::get_line(int index) const
{
    return line_at(index);
}

LineInfo* PlainTextRenderer::line_at(int index) const
{
    return line_runs[index / LINES_PER_RUN] + index % LINES_PER_RUN;
}

// Where the next line goes, a new run being taken from the arena when the last one is full.
LineInfo* PlainTextRenderer::room_for_next_line()
{
    const size_t run = static_cast<size_t>(line_count / LINES_PER_RUN);
    if (run == line_runs.size()) {
        // A run that cannot be listed stays behind in the arena, which frees it at the reset.
        void* room = arena.allocate(LINES_PER_RUN * sizeof(LineInfo), alignof(LineInfo));
        line_runs.push_back(static_cast<LineInfo*>(room));
    }
    return line_at(line_count);
}

void PlainTextRenderer::set_viewport_height(int height)
{
    viewport_height = height;
    int line_height = font ? font->get_height() : 0;
    lines_per_page = line_height != 0 ? height / line_height : 0;
}

void PlainTextRenderer::render(SDL_Surface* target)
{
    SDL_Color bg = font ? font->get_bg_color() : SDL_Color { 0, 0, 0, 0 };
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, bg.r, bg.g, bg.b));
    int h = font ? font->get_height() : 0;
    if (h == 0)
        return;
    int i = position / h;
    int x = options->get_margin() >> 1;
    for (int y = 0; y + h <= viewport_height && i >= 0 && i < line_count; y += h, i++)
        line_at(i)->render(target, x, y);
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
    scroll_by(clamp_to_int(static_cast<long long>(h) * lines_per_page));
}

void PlainTextRenderer::prev_page()
{
    int h = font ? font->get_height() : 0;
    scroll_by(clamp_to_int(-static_cast<long long>(h) * lines_per_page));
}

void PlainTextRenderer::go_to_line(unsigned long line)
{
    position = 0;
    long long h = font ? font->get_height() : 0;
    long long pixels = line > static_cast<unsigned long>(INT_MAX) ? INT_MAX : static_cast<long long>(line) * h;
    scroll_by(clamp_to_int(pixels));
}

void PlainTextRenderer::go_to_percent(float percent)
{
    // A percentage that is not a number (a damaged history entry) means the top.
    if (!std::isfinite(percent)) {
        position = 0;
        return;
    }
    float product = static_cast<float>(max_position) * percent;
    double target = static_cast<double>(product) / 100.0;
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
