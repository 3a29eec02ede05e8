#include "text/WrapRule.h"

#include <string.h>
#include <vector>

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

// Counts the lengths of the whole lines of bytes[begin, end): lines cut by either end of the
// stretch are left out unless the stretch is the book's start or end.
void count_lines(const unsigned char* bytes, size_t size, size_t begin, size_t end, bool utf8,
    std::vector<int>& counts)
{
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
        const int length = shape_of(bytes, line, line_end, utf8).length;
        if (length >= LONG_LINE)
            counts[length < MAX_WIDTH ? length : MAX_WIDTH]++;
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
    shape.length = last > i ? characters(bytes, begin, last, utf8) : 0;
    size_t word = i;
    while (word < last && !is_blank(bytes[word]))
        word++;
    shape.first_word = characters(bytes, i, word, utf8);
    shape.label = word > i && bytes[word - 1] == ':';
    shape.sentence_end = ends_sentence(bytes, i, last, utf8);
    return shape;
}

size_t trimmed_end(const unsigned char* bytes, size_t begin, size_t end)
{
    while (end > begin && (is_blank(bytes[end - 1]) || bytes[end - 1] == '\r'))
        end--;
    return end;
}

// counts[n] holds the long lines of n characters, counts[MAX_WIDTH] those of MAX_WIDTH or more.
// The band of a width w is [w - w / 5, w]; the width whose band holds the most lines is taken,
// then narrowed to the longest line within it.
int find_width(const unsigned char* bytes, size_t size, bool utf8)
{
    std::vector<int> counts(MAX_WIDTH + 1, 0);
    if (size <= STRETCHES * STRETCH_BYTES) {
        count_lines(bytes, size, 0, size, utf8, counts);
    } else {
        for (size_t k = 0; k < STRETCHES; k++) {
            const size_t begin = (size - STRETCH_BYTES) / (STRETCHES - 1) * k;
            count_lines(bytes, size, begin, begin + STRETCH_BYTES, utf8, counts);
        }
    }
    int total = 0;
    for (int n = LONG_LINE; n <= MAX_WIDTH; n++)
        total += counts[n];
    if (total < 16)
        return 0;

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
        return 0;
    while (counts[best_width] == 0)
        best_width--;
    int longer = 0;
    for (int n = best_width + 1; n <= MAX_WIDTH; n++)
        longer += counts[n];
    const bool wrapped = best_band * 10 >= total * 6 && longer * 20 <= total;
    return wrapped ? best_width : 0;
}

bool continues(const LineShape& line, const LineShape& next, int width)
{
    if (width == 0 || line.length == 0 || next.length == 0)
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
