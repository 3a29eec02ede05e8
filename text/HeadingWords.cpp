#include "text/HeadingWords.h"

#include "text/HeadingLanguage.h"

#include <string.h>

namespace {

// Folds a byte of either encoding towards its capital: ASCII and ISO 8859-1 small letters, and the
// second byte of a UTF-8 small letter of ISO 8859-1. Other bytes it folds do no harm: the filter
// may only let too much through.
unsigned int fold(unsigned char b)
{
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE) || (b >= 0xA0 && b <= 0xBE))
        return b - 0x20u;
    return b;
}

// Calls f(word, end) for each '|'-parted word of `list`.
template <class F>
void each_word(const char* list, F& f)
{
    if (!list)
        return;
    for (const char* p = list; *p;) {
        const char* bar = strchr(p, '|');
        const char* end = bar ? bar : p + strlen(p);
        if (end > p)
            f(p, end);
        p = bar ? bar + 1 : end;
    }
}

struct AddWord {
    HeadingWords* words;
    int uses;
    void (HeadingWords::*add)(const char*, const char*, int);
    void operator()(const char* word, const char* end) { (words->*add)(word, end, uses); }
};

}

const HeadingWords& HeadingWords::get()
{
    static const HeadingWords words;
    return words;
}

HeadingWords::HeadingWords()
    : word_count(0)
{
    memset(bits, 0, sizeof bits);
    for (unsigned int b = 0; b < 256; b++) {
        const unsigned int c = fold(static_cast<unsigned char>(b));
        letters[b] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 1 : 0);
    }
    for (size_t i = 0; i < SLOTS; i++)
        slots[i] = 0;
    for (int k = 0; k < heading_languages::COUNT; k++) {
        const HeadingLanguage& language = *heading_languages::ALL[k];
        const char* const lists[] = { language.chapter_words, language.part_words, language.alone_words,
            language.articles };
        const int uses[] = { CHAPTER, PART, ALONE, ARTICLE };
        for (int i = 0; i < 4; i++) {
            AddWord add = { this, uses[i], &HeadingWords::add_word };
            each_word(lists[i], add);
        }
        // Lines may begin with a number: "Zweiter Teil", "Twenty-first Chapter", "Dreiundzwanzigstes".
        AddWord begins = { this, 0, &HeadingWords::add_word };
        for (int i = 0; i < 30; i++) {
            each_word(language.units[i], begins);
            each_word(language.unit_ordinals[i], begins);
        }
        for (int i = 0; i < 11; i++) {
            each_word(language.tens[i], begins);
            each_word(language.tens_ordinals[i], begins);
        }
        each_word(language.other_ordinals, begins);
    }
}

// A word with no uses is only a beginning: its first letters are noted, the word is not kept.
void HeadingWords::add_word(const char* word, const char* end, int uses)
{
    if (uses != ARTICLE)
        add_beginning(word, end);
    if (uses == 0)
        return;
    const int length = static_cast<int>(end - word);
    if (word_count == MOST_WORDS || length > LONGEST_WORD)
        return;
    for (int i = 0; i < word_count; i++) {
        if (words[i].length == length && memcmp(words[i].upper, word, length) == 0) {
            words[i].uses |= uses;
            return;
        }
    }
    Word& added = words[word_count++];
    memcpy(added.upper, word, length);
    added.upper[length] = 0;
    added.length = length;
    added.uses = uses;
    unsigned int slot = word_hash(added.upper, length);
    while (slots[slot] != 0)
        slot = (slot + 1) & (SLOTS - 1);
    slots[slot] = static_cast<short>(word_count);
}

// The first three letters in ISO 8859-1 and in UTF-8, where every letter of the tables above ASCII
// is a capital of ISO 8859-1, C0 to DE; a shorter word ends in what is no letter.
void HeadingWords::add_beginning(const char* word, const char* end)
{
    unsigned char latin1[3] = { 0, 0, 0 };
    unsigned char utf8[3] = { 0, 0, 0 };
    int u = 0;
    for (int i = 0; word + i < end && i < 3; i++) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        latin1[i] = c;
        if (c >= 0x80) {
            if (u < 3)
                utf8[u++] = 0xC3;
            if (u < 3)
                utf8[u++] = static_cast<unsigned char>(c - 0x40);
        } else if (u < 3) {
            utf8[u++] = c;
        }
    }
    const unsigned int keys[] = { key(latin1), key(utf8) };
    for (int i = 0; i < 2; i++)
        bits[keys[i] >> 3] = static_cast<unsigned char>(bits[keys[i] >> 3] | 1u << (keys[i] & 7));
}

unsigned int HeadingWords::word_hash(const unsigned char* upper, int length)
{
    unsigned int h = static_cast<unsigned int>(length);
    for (int k = 0; k < length; k++)
        h = h * 31u + upper[k];
    return h & (SLOTS - 1);
}

int HeadingWords::uses_of(const unsigned char* upper, int length) const
{
    if (length <= 0 || length > LONGEST_WORD)
        return 0;
    for (unsigned int slot = word_hash(upper, length); slots[slot] != 0; slot = (slot + 1) & (SLOTS - 1)) {
        const Word& word = words[slots[slot] - 1];
        if (word.length == length && memcmp(word.upper, upper, length) == 0)
            return word.uses;
    }
    return 0;
}
