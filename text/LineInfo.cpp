#include "text/LineInfo.h"

#include "graphics/BitmapFont.h"
#include "text/LineLength.h"
#include "text/Saturate.h"

#include <stdint.h>

int LineInfo::max_width = 0;
BitmapFont* LineInfo::font = NULL;
bool LineInfo::justify = false;
unsigned short LineInfo::space_char = 0;
bool LineInfo::trim_starts = false;

namespace {

// Every code measures 0 without a font.
const unsigned short NO_WIDTHS[65536] = {};

// The integer nearest to v, halves going away from zero, as lround gives it, but without a call
// into the maths library for every character: v less its truncation is exact in a double.
long long nearest(double v)
{
    const long long whole = static_cast<long long>(v);
    const double rest = v - static_cast<double>(whole);
    if (rest >= 0.5)
        return whole + 1;
    if (rest <= -0.5)
        return whole - 1;
    return whole;
}

// Line positions stay far below the 16-bit limit on any real page; a freak viewport is clamped
// instead of wrapping around.
int16_t to_position(long long value)
{
    return saturate<int16_t>(value);
}

}

LineInfo::LineInfo()
    : justifiable(false)
    , formatted(false)
    , owned(false)
    , count(0)
    , chars(NULL)
{
}

LineInfo::~LineInfo()
{
    if (owned)
        delete[] chars;
}

int LineInfo::find_break(const unsigned short* text, int first, int* end, bool* justifiable)
{
    const unsigned short* width = widths_of(font);
    const unsigned short space = space_char;
    const int limit = max_width;
    int sum = 0;
    int last_break = -1;
    int i = first;
    for (; text[i] != 0; i++) {
        // A full line ends before the next character, wherever its last break was.
        if (i - first == MAX_LINE_CHARS) {
            *end = i;
            *justifiable = false;
            return i;
        }
        // A break falls after the last letter of a word, and it is noted before the fit test so
        // that a space which itself does not fit still ends the line after that word. Only breaks
        // inside this line count: the line never ends before its own first character.
        if (text[i] == space && i > first && text[i - 1] != space)
            last_break = i - 1;
        int w = width[text[i]];
        // Compared this way round, a column near the int limits cannot overflow.
        if (w > limit - sum) {
            if (last_break != -1) {
                *end = last_break + 1;
                *justifiable = true;
                int next = last_break + 2;
                while (trim_starts && text[next] == space)
                    next++;
                return next;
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
    CharInfo* own = n > 0 ? new CharInfo[n] : NULL;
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

const unsigned short* LineInfo::widths_of(const BitmapFont* font)
{
    const unsigned short* table = font ? font->get_width_table() : NULL;
    return table ? table : NO_WIDTHS;
}

void LineInfo::format()
{
    const unsigned short* width = widths_of(font);
    long long x = 0;
    // The spaces that the justification widens: every space after the line's first non-space.
    int gaps = 0;
    bool seen = false;
    for (int k = 0; k < count; k++) {
        chars[k].x = to_position(x);
        x += width[chars[k].ch];
        if (chars[k].ch != space_char)
            seen = true;
        else if (seen)
            gaps++;
    }

    if (justify && justifiable && gaps > 0) {
        double step = static_cast<double>(max_width - x) / gaps;
        double acc = 0.0;
        seen = false;
        for (int k = 0; k < count; k++) {
            if (chars[k].ch != space_char)
                seen = true;
            else if (seen)
                acc += step;
            chars[k].x = to_position(nearest(chars[k].x + acc));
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
    const unsigned short* width = widths_of(font);
    for (int k = 0; k < count; k++) {
        // Characters the font lacks draw nothing; skipping them spares a glyph search.
        if (width[chars[k].ch] == 0)
            continue;
        font->draw_unicode(chars[k].ch, target, x + chars[k].x, y);
    }
}
