#include "text/LineInfo.h"

#include "graphics/BitmapFont.h"

#include <cmath>
#include <cstdint>

int LineInfo::max_width = 0;
BitmapFont* LineInfo::font = nullptr;
bool LineInfo::justify = false;
unsigned short LineInfo::space_char = 0;

namespace {

int width_of(const BitmapFont* font, unsigned short c)
{
    return font ? font->get_width_unicode(c) : 0;
}

// Line positions stay far below the 16-bit limit on any real page; a freak viewport is clamped
// instead of wrapping around.
int16_t to_position(long value)
{
    if (value > INT16_MAX)
        return INT16_MAX;
    if (value < INT16_MIN)
        return INT16_MIN;
    return static_cast<int16_t>(value);
}

}

LineInfo::~LineInfo()
{
    if (owned)
        delete[] chars;
}

int LineInfo::find_break(const unsigned short* text, int first, int* end, bool* justifiable)
{
    const BitmapFont* measure = font;
    const unsigned short space = space_char;
    const int limit = max_width;
    int sum = 0;
    int last_break = -1;
    int i = first;
    for (; text[i] != 0; i++) {
        // A break falls after the last letter of a word, and it is noted before the fit test so
        // that a space which itself does not fit still ends the line after that word. Only breaks
        // inside this line count: the line never ends before its own first character.
        if (text[i] == space && i > first && text[i - 1] != space)
            last_break = i - 1;
        int w = width_of(measure, text[i]);
        // Compared this way round, a column near the int limits cannot overflow.
        if (w > limit - sum) {
            if (last_break != -1) {
                *end = last_break + 1;
                *justifiable = true;
                return last_break + 2;
            }
            *justifiable = false;
            if (i == first) {
                // A character wider than the whole line goes alone on a line, so that the layout
                // always moves on, even when the line has no width at all.
                *end = first + 1;
                return text[first + 1] != 0 ? first + 1 : -1;
            }
            *end = i;
            return i;
        }
        sum += w;
    }
    *end = i;
    *justifiable = false;
    return -1;
}

int LineInfo::process_text(unsigned short* text, int first)
{
    int end = first;
    bool breaks_at_space = false;
    int next = find_break(text, first, &end, &breaks_at_space);
    set_text(text, first, end, breaks_at_space);
    return next;
}

void LineInfo::set_text(unsigned short* text, int start, int end, bool justifiable)
{
    int n = end > start ? end - start : 0;
    CharInfo* own = n > 0 ? new CharInfo[n] : nullptr;
    for (int k = 0; k < n; k++)
        own[k].ch = text[start + k];
    show(own, n, justifiable);
    owned = true;
}

void LineInfo::show(CharInfo* storage, int count, bool justifiable)
{
    if (owned)
        delete[] chars;
    chars = storage;
    owned = false;
    this->count = count;
    this->justifiable = justifiable;
    formatted = false;
}

void LineInfo::format()
{
    const BitmapFont* measure = font;
    long x = 0;
    for (int k = 0; k < count; k++) {
        chars[k].x = to_position(x);
        x += width_of(measure, chars[k].ch);
    }

    if (justify && justifiable) {
        long long extra = max_width - static_cast<long long>(x);
        int gaps = 0;
        bool seen = false;
        for (int k = 0; k < count; k++) {
            if (chars[k].ch != space_char)
                seen = true;
            else if (seen)
                gaps++;
        }
        if (gaps > 0) {
            double step = static_cast<double>(extra) / gaps;
            double acc = 0.0;
            seen = false;
            for (int k = 0; k < count; k++) {
                if (chars[k].ch != space_char)
                    seen = true;
                else if (seen)
                    acc += step;
                chars[k].x = to_position(std::lround(chars[k].x + acc));
            }
        }
    }
    formatted = true;
}

void LineInfo::render(SDL_Surface* target, int x, int y)
{
    if (!formatted)
        format();
    if (!font)
        return;
    for (int k = 0; k < count; k++) {
        // Characters the font lacks draw nothing; skipping them spares a glyph search.
        if (font->get_width_unicode(chars[k].ch) == 0)
            continue;
        font->draw_unicode(chars[k].ch, target, x + chars[k].x, y);
    }
}
