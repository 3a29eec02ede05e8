#include "text/WrapRule.h"

#include "text/LineOutline.h"

#include <string.h>

namespace wrap_rule {

namespace {

const size_t STRETCHES = 8;
const size_t STRETCH_BYTES = 16 * 1024;

// What the stretches of a book show, by length: counts[n] holds the long lines of n characters,
// counts[MAX_WIDTH] those of MAX_WIDTH or more; followed[n] those of them followed by a line that
// is not empty, and followed_blank_ends[n] those of these that end with a blank.
// Plain arrays: the finding runs where a bus error may leave it by a jump, with nothing to destroy.
struct LineCounts {
    int counts[MAX_WIDTH + 1];
    int followed[MAX_WIDTH + 1];
    int followed_blank_ends[MAX_WIDTH + 1];
};

int slot(int length)
{
    return length < MAX_WIDTH ? length : MAX_WIDTH;
}

// Counts the whole lines of bytes[begin, end): lines cut by either end of the stretch are left out
// unless the stretch is the book's start or end.
void count_lines(const unsigned char* bytes, size_t size, size_t begin, size_t end, bool utf8, LineCounts& out)
{
    LineShape previous = LineShape();
    size_t line = begin;
    if (begin > 0 && bytes[begin - 1] != '\n') {
        const void* feed = memchr(bytes + begin, '\n', end - begin);
        if (!feed)
            return;
        line = static_cast<const unsigned char*>(feed) - bytes + 1;
    }
    while (line < end) {
        const void* feed = memchr(bytes + line, '\n', end - line);
        if (!feed && end < size)
            return;
        const size_t line_end = feed ? static_cast<const unsigned char*>(feed) - bytes : end;
        // Only the lengths and blank ends count here.
        size_t text_end;
        const LineShape shape = outline_of(bytes, line, line_end, utf8, text_end);
        if (shape.length >= LONG_LINE)
            out.counts[slot(shape.length)]++;
        if (previous.length >= LONG_LINE && shape.length > 0) {
            out.followed[slot(previous.length)]++;
            out.followed_blank_ends[slot(previous.length)] += previous.blank_end;
        }
        previous = shape;
        line = line_end + 1;
    }
}

}

LineShape shape_of(const unsigned char* bytes, size_t begin, size_t end, bool utf8)
{
    size_t text_end;
    LineShape shape = outline_of(bytes, begin, end, utf8, text_end);
    measure_first_word(bytes, begin, text_end, utf8, shape);
    return shape;
}

void measure_first_word(const unsigned char* bytes, size_t begin, size_t text_end, bool utf8, LineShape& shape)
{
    const size_t i = begin + static_cast<size_t>(shape.indent);
    size_t word = i;
    while (word < text_end && !is_blank(bytes[word]))
        word++;
    shape.first_word = static_cast<int>(word - i);
    if (utf8)
        shape.first_word -= outline::continuation_bytes(bytes, i, word);
    shape.label = word > i && bytes[word - 1] == ':';
}

int characters(const unsigned char* bytes, size_t begin, size_t text_end, int length_in_bytes)
{
    return length_in_bytes - outline::continuation_bytes(bytes, begin, text_end);
}

size_t trimmed_end(const unsigned char* bytes, size_t begin, size_t end)
{
    while (end > begin && (is_blank(bytes[end - 1]) || bytes[end - 1] == '\r'))
        end--;
    return end;
}

// The band of a width w is [w - w / 5, w]; the width whose band holds the most long lines is
// taken, then narrowed to the longest line within it.
Wrapping find_wrapping(const unsigned char* bytes, size_t size, bool utf8)
{
    LineCounts found;
    memset(&found, 0, sizeof found);
    if (size <= STRETCHES * STRETCH_BYTES) {
        count_lines(bytes, size, 0, size, utf8, found);
    } else {
        for (size_t k = 0; k < STRETCHES; k++) {
            const size_t begin = (size - STRETCH_BYTES) / (STRETCHES - 1) * k;
            count_lines(bytes, size, begin, begin + STRETCH_BYTES, utf8, found);
        }
    }
    const int* counts = found.counts;
    Wrapping none = { 0, false };
    int total = 0;
    for (int n = LONG_LINE; n <= MAX_WIDTH; n++)
        total += counts[n];
    if (total < 16)
        return none;

    int best_width = 0;
    int best_band = -1;
    for (int w = MIN_WIDTH; w < MAX_WIDTH; w++) {
        int band = 0;
        for (int n = w - w / 5; n <= w; n++)
            band += counts[n];
        if (band > best_band) {
            best_band = band;
            best_width = w;
        }
    }
    if (best_band <= 0)
        return none;
    while (counts[best_width] == 0)
        best_width--;
    // Narrowed below the narrowest width, the lines are too short to tell a wrapping.
    if (best_width < MIN_WIDTH)
        return none;
    int longer = 0;
    for (int n = best_width + 1; n <= MAX_WIDTH; n++)
        longer += counts[n];
    if (best_band * 2 < total || longer * 10 > total)
        return none;
    // Whether the lines long enough to go on, and followed by another, end with a blank.
    int followed = 0;
    int followed_blank_ends = 0;
    for (int n = (best_width * 3 + 3) / 4; n <= MAX_WIDTH; n++) {
        followed += found.followed[n];
        followed_blank_ends += found.followed_blank_ends[n];
    }
    Wrapping wrapping = { best_width, followed > 0 && followed_blank_ends * 4 >= followed * 3 };
    return wrapping;
}

}
