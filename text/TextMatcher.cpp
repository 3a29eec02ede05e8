#include "text/TextMatcher.h"

#include "graphics/Unicode.h"
#include "text/SearchFold.h"

#include <endian.h>

#include <cstring>

const size_t TextMatcher::NOT_FOUND;

namespace {

// What a character counts as first: the first code of its fold.
unsigned short first_fold(unsigned long code)
{
    unsigned short out[2];
    search_fold::fold(code, out);
    return out[0];
}

// Whether some character a UTF-8 sequence led by `lead` can decode to folds to `first` first.
// A sequence's missing or malformed continuation bytes still give a code of its lead's range.
bool lead_may_begin(unsigned lead, unsigned short first)
{
    if (lead >= 0xF0)
        return true;
    const bool three = lead >= 0xE0;
    const unsigned long base = three ? (lead & 0x0Fu) << 12 : (lead & 0x1Fu) << 6;
    return search_fold::any_folds_to(base, base + (three ? 4096 : 64), first);
}

// The byte a letter's ASCII forms share once 0x20 is or-ed in, or a single form; 0 when none.
void ascii_test(const unsigned short folds[][2], unsigned short code, unsigned char& value, unsigned char& case_bit)
{
    value = 0;
    case_bit = 0;
    for (unsigned b = 0; b < 0x80; b++) {
        if (folds[b][0] != code)
            continue;
        if (value != 0)
            case_bit = 0x20;
        value = static_cast<unsigned char>(b | case_bit);
    }
}

}

TextMatcher::TextMatcher(const SearchQuery& query, bool utf8)
    : units(query.units())
    , utf8(utf8)
    , second_checked(false)
    , highs(0)
    , any_high(false)
{
    for (unsigned c = 0; c < LATIN_FOLDED; c++)
        latin_fold_count[c] = static_cast<unsigned char>(search_fold::fold(c, latin_folds[c]));
    const unsigned short first_code = units.empty() ? 0 : units[0];
    const unsigned short second_code = units.size() < 2 ? search_fold::BLANK : units[1];
    const bool third_tested = units.size() >= 3 && units[1] != search_fold::BLANK;
    for (unsigned b = 0; b < 256; b++) {
        if (!utf8 || b < 0x80)
            may_begin[b] = latin_folds[b][0] == first_code;
        else
            // A byte that continues a sequence never begins a character.
            may_begin[b] = b >= 0xC0 && lead_may_begin(b, first_code);
        may_follow[b] = b >= 0x80 || second_code == search_fold::BLANK || latin_folds[b][0] == second_code;
        may_come_third[b] = b >= 0x80 || !third_tested || latin_folds[b][0] == units[2];
        if (may_begin[b] && b >= 0x80) {
            if (highs < 2)
                high[highs] = static_cast<unsigned char>(b);
            highs++;
        }
    }
    any_high = highs > 2;
    for (int k = highs; k < 2; k++)
        high[k] = highs > 0 ? high[0] : 0;
    ascii_test(latin_folds, first_code, first, first_case);
    ascii_test(latin_folds, second_code, second, second_case);
    second_checked = second_code != search_fold::BLANK && second != 0;
}

int TextMatcher::fold(unsigned long code, unsigned short out[2]) const
{
    if (code < LATIN_FOLDED) {
        out[0] = latin_folds[code][0];
        out[1] = latin_folds[code][1];
        return latin_fold_count[code];
    }
    return search_fold::fold(code, out);
}

// A sequence is read no further than the end of its source line, as the page reads it.
unsigned long TextMatcher::decode(const unsigned char* bytes, size_t size, size_t at, size_t* used) const
{
    const unsigned char lead = bytes[at];
    if (!utf8 || lead < 0xC0) {
        *used = 1;
        return lead;
    }
    int available = size - at < 4 ? static_cast<int>(size - at) : 4;
    for (int k = 1; k < available; k++) {
        if (bytes[at + k] == '\n')
            available = k;
    }
    int length = 0;
    const unsigned long code = util::utf8_decode_code_point(bytes + at, available, &length);
    *used = static_cast<size_t>(length);
    return code;
}

// Most matches and most failed tries are ASCII alone: those are decided here without decoding, and
// a byte from 0x80 sends the try to the whole reading below.
int TextMatcher::match_ascii(const unsigned char* bytes, size_t size, size_t at, size_t* end) const
{
    const unsigned short* unit = &units[0];
    const unsigned short* const last = unit + units.size();
    size_t i = at;
    for (; unit != last; unit++) {
        if (i >= size)
            return 0;
        if (bytes[i] >= 0x80)
            return -1;
        if (*unit != search_fold::BLANK) {
            if (latin_folds[bytes[i]][0] != *unit)
                return 0;
            i++;
            continue;
        }
        int feeds = 0;
        const size_t run = i;
        for (; i < size && latin_folds[bytes[i]][0] == search_fold::BLANK && bytes[i] < 0x80; i++)
            feeds += bytes[i] == '\n';
        if (i == run || feeds > 1)
            return 0;
        if (i < size && bytes[i] >= 0x80)
            return -1;
    }
    *end = i;
    return 1;
}

bool TextMatcher::match_at(const unsigned char* bytes, size_t size, size_t at, size_t* end) const
{
    const int ascii = match_ascii(bytes, size, at, end);
    if (ascii >= 0)
        return ascii == 1;
    const unsigned short* query = &units[0];
    const size_t length = units.size();
    size_t i = at;
    unsigned short pending[2] = { 0, 0 };
    int count = 0;
    int next = 0;
    for (size_t q = 0; q < length; q++) {
        if (next == count && query[q] == search_fold::BLANK) {
            if (!skip_blanks(bytes, size, &i))
                return false;
            continue;
        }
        if (next == count) {
            if (i >= size)
                return false;
            const unsigned char b = bytes[i];
            if (b < 0x80 || !utf8) {
                pending[0] = latin_folds[b][0];
                pending[1] = latin_folds[b][1];
                count = latin_fold_count[b];
                i++;
            } else {
                size_t used = 0;
                count = fold(decode(bytes, size, i, &used), pending);
                i += used;
            }
            next = 0;
        }
        if (pending[next++] != query[q])
            return false;
    }
    *end = i;
    return true;
}

// A run of blanks within a paragraph: a blank line between two is not one blank.
bool TextMatcher::skip_blanks(const unsigned char* bytes, size_t size, size_t* at) const
{
    size_t i = *at;
    int feeds = 0;
    while (i < size) {
        const unsigned char b = bytes[i];
        if (b == ' ' || b == '\t' || b == '\r' || b == '\n') {
            feeds += b == '\n';
            i++;
            continue;
        }
        if (b < 0x80)
            break;
        size_t used = 0;
        if (first_fold(decode(bytes, size, i, &used)) != search_fold::BLANK)
            break;
        i += used;
    }
    if (i == *at || feeds > 1)
        return false;
    *at = i;
    return true;
}

namespace {

typedef unsigned long Word;
const Word ONES = ~static_cast<Word>(0) / 0xFF;
const Word HIGHS = ONES * 0x80;

// The high bit of every byte of `word` that is zero, and maybe of some above one that is.
inline Word zero_bytes(Word word)
{
    return (word - ONES) & ~word;
}

// The first byte in memory of those `hits` marks, or 0 where the order of a word's bytes is not known.
// glibc's <endian.h> tells it, on the console's old compiler too.
inline size_t first_marked(Word hits)
{
#if defined(__BYTE_ORDER) && defined(__LITTLE_ENDIAN) && __BYTE_ORDER == __LITTLE_ENDIAN
    return static_cast<size_t>(__builtin_ctzl(hits)) / 8;
#else
    (void)hits;
    return 0;
#endif
}

}

// A Latin letter is folded here, as one byte or a two-byte sequence, and the byte after it tested
// as the second, so that the accented letters of a language cost no more than their test when they
// cannot begin the match.
bool TextMatcher::is_candidate(const unsigned char* bytes, size_t at, size_t to) const
{
    const unsigned char b = bytes[at];
    if (!may_begin[b])
        return false;
    unsigned code = b;
    size_t after = at + 1;
    if (utf8 && b >= 0x80) {
        if (b < 0xC2 || b > 0xC5 || after >= to || bytes[after] < 0x80 || bytes[after] > 0xBF)
            return true;
        code = (b & 0x1Fu) << 6 | (bytes[after] & 0x3Fu);
        after++;
        if (latin_folds[code][0] != units[0])
            return false;
    }
    if (latin_fold_count[code] == 2)
        return units.size() < 2 || latin_folds[code][1] == units[1];
    if (after >= to || !may_follow[bytes[after]])
        return after >= to;
    // Two ASCII bytes that may begin the match: the third is tested too (a blank of the query is
    // one blank byte at least).
    return b >= 0x80 || bytes[after] >= 0x80 || after + 1 >= to || may_come_third[bytes[after + 1]];
}

// A word at a time, the bytes that may begin a match are marked; the first marked is then looked
// at on its own. A mark is never missing, but may be false: such a byte is passed over.
size_t TextMatcher::next_candidate(const unsigned char* bytes, size_t at, size_t to) const
{
    const Word first_value = ONES * first;
    const Word first_bits = ONES * first_case;
    const Word second_value = ONES * second;
    const Word second_bits = ONES * second_case;
    const Word high_a = ONES * high[0];
    const Word high_b = ONES * high[1];
    // The second byte is read a word at a time from one byte further, so the last word ends before `to`.
    const size_t word_end = to > sizeof(Word) ? to - sizeof(Word) : 0;
    while (at < to) {
        if (at < word_end) {
            Word word;
            std::memcpy(&word, bytes + at, sizeof word);
            Word hits = zero_bytes((word | first_bits) ^ first_value);
            if (second_checked) {
                Word next;
                std::memcpy(&next, bytes + at + 1, sizeof next);
                hits &= zero_bytes((next | second_bits) ^ second_value) | next;
            }
            if (any_high)
                hits |= word;
            else if (highs > 0)
                hits |= zero_bytes(word ^ high_a) | zero_bytes(word ^ high_b);
            hits &= HIGHS;
            if (!hits) {
                at += sizeof word;
                continue;
            }
            at += first_marked(hits);
        }
        if (is_candidate(bytes, at, to))
            return at;
        at++;
    }
    return to;
}

size_t TextMatcher::find(const unsigned char* bytes, size_t size, size_t from, size_t to, size_t* end) const
{
    if (to > size)
        to = size;
    for (size_t at = from < to ? next_candidate(bytes, from, to) : to; at < to; at = next_candidate(bytes, at + 1, to)) {
        if (match_at(bytes, size, at, end))
            return at;
    }
    return NOT_FOUND;
}
