#include "text/TextMatcher.h"

#include "graphics/Unicode.h"
#include "text/SearchFold.h"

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

}

TextMatcher::TextMatcher(const SearchQuery& query, bool utf8)
    : units(query.units())
    , utf8(utf8)
    , high_first(false)
{
    for (unsigned c = 0; c < LATIN_FOLDED; c++)
        latin_fold_count[c] = static_cast<unsigned char>(search_fold::fold(c, latin_folds[c]));
    const unsigned short first = units.empty() ? 0 : units[0];
    ascii_first[0] = ascii_first[1] = 0;
    int ascii_found = 0;
    for (unsigned b = 0; b < 256; b++) {
        if (!utf8 || b < 0x80)
            may_begin[b] = latin_folds[b][0] == first;
        else
            // A byte that continues a sequence never begins a character.
            may_begin[b] = b >= 0xC0 && lead_may_begin(b, first);
        if (may_begin[b] && b < 0x80 && ascii_found < 2)
            ascii_first[ascii_found++] = static_cast<unsigned char>(b);
        high_first = high_first || (may_begin[b] && b >= 0x80);
    }
    if (ascii_found == 1)
        ascii_first[1] = ascii_first[0];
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

bool TextMatcher::match_at(const unsigned char* bytes, size_t size, size_t at, size_t* end) const
{
    size_t i = at;
    unsigned short pending[2] = { 0, 0 };
    int count = 0;
    int next = 0;
    for (size_t q = 0; q < units.size(); q++) {
        if (next == count && units[q] == search_fold::BLANK) {
            // A run of blanks within a paragraph: a blank line between two is not one blank.
            int feeds = 0;
            const size_t run_start = i;
            while (i < size) {
                size_t used = 0;
                const unsigned long code = decode(bytes, size, i, &used);
                if (first_fold(code) != search_fold::BLANK)
                    break;
                feeds += code == '\n';
                i += used;
            }
            if (i == run_start || feeds > 1)
                return false;
            continue;
        }
        if (next == count) {
            if (i >= size)
                return false;
            size_t used = 0;
            count = fold(decode(bytes, size, i, &used), pending);
            next = 0;
            i += used;
        }
        if (pending[next++] != units[q])
            return false;
    }
    *end = i;
    return true;
}

// A word is tested for a byte equal to either first ASCII byte (a zero after the XOR) or, when
// those may begin a match, any byte from 0x80; only a word that has one is looked at byte by byte.
size_t TextMatcher::next_candidate(const unsigned char* bytes, size_t at, size_t to) const
{
    typedef unsigned long Word;
    const Word ones = ~static_cast<Word>(0) / 0xFF;
    const Word highs = ones * 0x80;
    const Word first = ones * ascii_first[0];
    const Word second = ones * ascii_first[1];
    const Word high = high_first ? highs : 0;
    for (;;) {
        while (at + sizeof(Word) <= to) {
            Word word;
            std::memcpy(&word, bytes + at, sizeof word);
            const Word x = word ^ first;
            const Word y = word ^ second;
            if ((((x - ones) & ~x) | ((y - ones) & ~y) | (word & high)) & highs)
                break;
            at += sizeof word;
        }
        const size_t stop = to - at < sizeof(Word) ? to : at + sizeof(Word);
        for (; at < stop; at++) {
            if (may_begin[bytes[at]])
                return at;
        }
        if (at >= to)
            return to;
    }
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
