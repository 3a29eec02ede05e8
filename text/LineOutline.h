#pragma once

#include "text/WrapRule.h"

#include <string.h>

// How the wrap rule measures a source line, inline: every line of a wrapped book is measured
// before it is laid out, so calls here cost as much as the measuring.
namespace wrap_rule {

namespace outline {

// UTF-8 continuation bytes (10xxxxxx) are counted a machine word at a time: every line of a
// wrapped book is measured, and a byte at a time that cost as much as laying the line out.
typedef unsigned long Word;
const size_t WORD_BYTES = sizeof(Word);
const Word LOW_BITS = ~static_cast<Word>(0) / 0xFF;
const Word TOP_BITS = LOW_BITS * 0x80;
const Word LOW_BYTES = ~static_cast<Word>(0) / 0xFFFF * 0xFF;
const Word LOW_PAIR_BITS = ~static_cast<Word>(0) / 0xFFFF;
// Words whose marks can be added lane by lane, with one more, before a lane overflows.
const size_t WORDS_PER_SUM = 254;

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

// The sum of the byte lanes of `lanes`, added in pairs first so that it may reach 2040.
inline int lane_sum(Word lanes)
{
    const Word pairs = (lanes & LOW_BYTES) + ((lanes >> 8) & LOW_BYTES);
    return static_cast<int>((pairs * LOW_PAIR_BITS) >> (WORD_BYTES * 8 - 16));
}

inline bool little_endian()
{
    const Word one = 1;
    unsigned char first;
    memcpy(&first, &one, 1);
    return first == 1;
}

// The marks of the bytes from `at` on, the last bytes of a text whose last word begins at
// `last_word`: they are read as that word, the bytes before `at` shifted out.
inline Word last_marks(const unsigned char* at, const unsigned char* last_word)
{
    const unsigned int counted = static_cast<unsigned int>(at - last_word) * 8;
    const Word marks = continuation_marks(load_word(last_word));
    return little_endian() ? marks >> counted : marks << counted;
}

// Counts the continuation bytes of bytes[begin, end).
inline int continuation_bytes(const unsigned char* bytes, size_t begin, size_t end)
{
    int count = 0;
    if (end - begin < WORD_BYTES) {
        for (size_t k = begin; k < end; k++)
            count += (bytes[k] & 0xC0) == 0x80;
        return count;
    }
    const unsigned char* at = bytes + begin;
    const unsigned char* const last_word = bytes + end - WORD_BYTES;
    if (end - begin < 256) {
        // Fewer than 256 bytes, as most lines are: the lanes add up to less than 256, and one
        // multiplication sums them.
        Word lanes = 0;
        for (; at < last_word; at += WORD_BYTES)
            lanes += continuation_marks(load_word(at));
        lanes += last_marks(at, last_word);
        return static_cast<int>((lanes * LOW_BITS) >> (WORD_BYTES * 8 - 8));
    }
    while (static_cast<size_t>(last_word - at) > WORDS_PER_SUM * WORD_BYTES) {
        Word lanes = 0;
        for (const unsigned char* const stop = at + WORDS_PER_SUM * WORD_BYTES; at < stop; at += WORD_BYTES)
            lanes += continuation_marks(load_word(at));
        count += lane_sum(lanes);
    }
    Word lanes = 0;
    for (; at < last_word; at += WORD_BYTES)
        lanes += continuation_marks(load_word(at));
    return count + lane_sum(lanes + last_marks(at, last_word));
}

// Whether the byte may draw a frame or a rule.
inline bool frame_byte(unsigned char b)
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
inline bool ends_sentence(const unsigned char* bytes, size_t begin, size_t end, bool utf8)
{
    if (end == begin)
        return false;
    const size_t length = end - begin;
    const unsigned char b = bytes[end - 1];
    // Most lines end with a letter: none of the signs looked for lies in [@, 0x94).
    if (b >= '@' && b < 0x94)
        return false;
    size_t closing = 0;
    switch (b) {
    case '.':
    case '!':
    case '?':
    case ':':
        return true;
    case '"':
    case '\'':
    case ')':
        closing = 1;
        break;
    case 0xBB:
        closing = !utf8 ? 1 : length >= 2 && bytes[end - 2] == 0xC2 ? 2 : 0;
        break;
    case 0x94:
        closing = utf8 ? 0 : 1;
        break;
    case 0x9D:
        closing = utf8 && length >= 3 && bytes[end - 3] == 0xE2 && bytes[end - 2] == 0x80 ? 3 : 0;
        break;
    default:
        return false;
    }
    if (closing == 0 || length <= closing)
        return false;
    const unsigned char last = bytes[end - 1 - closing];
    return last == '.' || last == '!' || last == '?' || last == ':';
}

}

// The shape of the line bytes[begin, end) without its first word (first_word 0, label false),
// which `continues` looks at only after a line that ends a sentence; measure_first_word adds it.
// `text_end` is where the line ends without its closing blanks and carriage returns. Without
// `in_characters` the length is in bytes, which in UTF-8 may be more.
inline LineShape outline_of(const unsigned char* bytes, size_t begin, size_t end, bool utf8, size_t& text_end,
    bool in_characters = true)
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
    if (utf8 && in_characters)
        shape.length -= outline::continuation_bytes(bytes, i, last);
    shape.sentence_end = outline::ends_sentence(bytes, i, last, utf8);
    shape.framed = bytes[last - 1] == bytes[i] && outline::frame_byte(bytes[i]);
    return shape;
}

}
