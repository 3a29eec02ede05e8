#include "text/WrapRule.h"

#include <string.h>

namespace wrap_rule {

namespace {

const size_t STRETCHES = 16;
const size_t STRETCH_BYTES = 16 * 1024;

// Counts the characters of bytes[begin, end): in UTF-8 every byte but the continuation bytes.
int characters(const unsigned char* bytes, size_t begin, size_t end, bool utf8)
{
    int length = static_cast<int>(end - begin);
    if (utf8) {
        for (size_t k = begin; k < end; k++)
            length -= (bytes[k] & 0xC0) == 0x80;
    }
    return length;
}

// Whether the text before `end` ends a sentence: . ! ? or :, perhaps followed by one closing
// quote or bracket (' " ) and, in either encoding, the closing guillemet and double quote).
bool ends_sentence(const unsigned char* bytes, size_t begin, size_t end, bool utf8)
{
    if (end > begin) {
        const unsigned char b = bytes[end - 1];
        size_t closing = 0;
        if (b == '"' || b == '\'' || b == ')')
            closing = 1;
        else if (utf8 && end - begin >= 2 && bytes[end - 2] == 0xC2 && b == 0xBB)
            closing = 2;
        else if (utf8 && end - begin >= 3 && bytes[end - 3] == 0xE2 && bytes[end - 2] == 0x80 && b == 0x9D)
            closing = 3;
        else if (!utf8 && (b == 0xBB || b == 0x94))
            closing = 1;
        end -= end - begin > closing ? closing : 0;
    }
    if (end == begin)
        return false;
    const unsigned char last = bytes[end - 1];
    return last == '.' || last == '!' || last == '?' || last == ':';
}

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
        const LineShape shape = shape_of(bytes, line, line_end, utf8);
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
    LineShape shape;
    size_t i = begin;
    while (i < end && is_blank(bytes[i]))
        i++;
    shape.indent = static_cast<int>(i - begin);
    const size_t last = trimmed_end(bytes, i, end);
    size_t before_return = end;
    while (before_return > last && bytes[before_return - 1] == '\r')
        before_return--;
    shape.blank_end = before_return > last;
    shape.length = last > i ? characters(bytes, begin, last, utf8) : 0;
    size_t word = i;
    while (word < last && !is_blank(bytes[word]))
        word++;
    shape.first_word = characters(bytes, i, word, utf8);
    shape.label = word > i && bytes[word - 1] == ':';
    shape.sentence_end = ends_sentence(bytes, i, last, utf8);
    shape.framed = last > i && bytes[last - 1] == bytes[i] && strchr("*|#+=-_~", bytes[i]) != NULL;
    return shape;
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

bool continues(const LineShape& line, const LineShape& next, const Wrapping& wrapping)
{
    const int width = wrapping.width;
    if (width == 0 || line.length == 0 || next.length == 0 || line.framed || next.framed)
        return false;
    if (wrapping.blank_ends && !line.blank_end)
        return false;
    if (next.indent > 0 && next.indent != line.indent)
        return false;
    if (line.length * 4 < width * 3)
        return false;
    if (!line.sentence_end)
        return true;
    return !next.label && line.length + 1 + next.first_word + width / 16 > width;
}

}
