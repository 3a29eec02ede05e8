#include "text/WrapRule.h"

#include <string.h>

namespace wrap_rule {

namespace {

const size_t STRETCHES = 16;
const size_t STRETCH_BYTES = 16 * 1024;

// UTF-8 continuation bytes (10xxxxxx) are counted a machine word at a time: every line of a
// wrapped book is measured, and a byte at a time that cost as much as laying the line out.
typedef unsigned long Word;
const size_t WORD_BYTES = sizeof(Word);
const Word LOW_BITS = ~static_cast<Word>(0) / 0xFF;
const Word TOP_BITS = LOW_BITS * 0x80;
// Words whose marks can be added lane by lane before the sum of the lanes reaches 256.
const size_t WORDS_PER_SUM = 30;

inline Word load_word(const unsigned char* at)
{
    Word w;
    memcpy(&w, at, WORD_BYTES);
    return w;
}

// The lowest bit of each byte lane of `w` that holds a continuation byte: its top bit is set and
// the bit below clear.
inline Word continuation_marks(Word w)
{
    return (w & ~(w << 1) & TOP_BITS) >> 7;
}

// The sum of the byte lanes of `lanes`, which is below 256.
inline int lane_sum(Word lanes)
{
    return static_cast<int>((lanes * LOW_BITS) >> (WORD_BYTES * 8 - 8));
}

inline bool little_endian()
{
    const Word one = 1;
    unsigned char first;
    memcpy(&first, &one, 1);
    return first == 1;
}

// Counts the continuation bytes of bytes[begin, end), two words a step.
inline int continuation_bytes(const unsigned char* bytes, size_t begin, size_t end)
{
    int count = 0;
    if (end - begin < WORD_BYTES) {
        for (size_t k = begin; k < end; k++)
            count += (bytes[k] & 0xC0) == 0x80;
        return count;
    }
    size_t k = begin;
    Word lanes = 0;
    for (;;) {
        const size_t words = (end - k) / WORD_BYTES;
        const size_t stop = k + (words < WORDS_PER_SUM ? words : WORDS_PER_SUM) * WORD_BYTES;
        for (; stop - k >= 2 * WORD_BYTES; k += 2 * WORD_BYTES)
            lanes += continuation_marks(load_word(bytes + k)) + continuation_marks(load_word(bytes + k + WORD_BYTES));
        if (k < stop) {
            lanes += continuation_marks(load_word(bytes + k));
            k += WORD_BYTES;
        }
        if (end - k < WORD_BYTES)
            break;
        count += lane_sum(lanes);
        lanes = 0;
    }
    if (k < end) {
        // The last bytes are read as the word that ends with them, the bytes counted already
        // shifted out.
        const unsigned int counted = static_cast<unsigned int>(WORD_BYTES - (end - k)) * 8;
        const Word marks = continuation_marks(load_word(bytes + end - WORD_BYTES));
        lanes += little_endian() ? marks >> counted : marks << counted;
    }
    return count + lane_sum(lanes);
}

// Whether the byte may draw a frame or a rule.
bool frame_byte(unsigned char b)
{
    switch (b) {
    case '*':
    case '|':
    case '#':
    case '+':
    case '=':
    case '-':
    case '_':
    case '~':
        return true;
    default:
        return false;
    }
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
    size_t text_end;
    LineShape shape = outline_of(bytes, begin, end, utf8, text_end);
    measure_first_word(bytes, begin, end, utf8, shape);
    return shape;
}

LineShape outline_of(const unsigned char* bytes, size_t begin, size_t end, bool utf8, size_t& text_end)
{
    LineShape shape = LineShape();
    size_t i = begin;
    while (i < end && is_blank(bytes[i]))
        i++;
    shape.indent = static_cast<int>(i - begin);
    // The closing blanks and carriage returns, in any order; a blank among them is a blank end.
    size_t last = end;
    while (last > i) {
        const unsigned char b = bytes[last - 1];
        if (is_blank(b))
            shape.blank_end = true;
        else if (b != '\r')
            break;
        last--;
    }
    text_end = last;
    if (last == i)
        return shape;
    shape.length = static_cast<int>(last - begin);
    if (utf8)
        shape.length -= continuation_bytes(bytes, i, last);
    shape.sentence_end = ends_sentence(bytes, i, last, utf8);
    shape.framed = bytes[last - 1] == bytes[i] && frame_byte(bytes[i]);
    return shape;
}

void measure_first_word(const unsigned char* bytes, size_t begin, size_t end, bool utf8, LineShape& shape)
{
    const size_t i = begin + static_cast<size_t>(shape.indent);
    const size_t last = trimmed_end(bytes, i, end);
    size_t word = i;
    while (word < last && !is_blank(bytes[word]))
        word++;
    shape.first_word = static_cast<int>(word - i);
    if (utf8)
        shape.first_word -= continuation_bytes(bytes, i, word);
    shape.label = word > i && bytes[word - 1] == ':';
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

}
