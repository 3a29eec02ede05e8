#include "text/HeadingWords.h"

#include "text/HeadingLanguage.h"

#include <string.h>

// A to Z as 1 to 26 in either case; any other byte, a letter above ASCII in either encoding too, is 0:
// the first three letters of a word are a loose filter, which may only let too much through.
const unsigned char HeadingWords::LETTERS[256] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 0, 0, 0, 0, 0,
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 0, 0, 0, 0, 0,
};

const HeadingWords HEADING_WORDS;

HeadingWords::HeadingWords()
    : word_count(0)
{
    memset(number_bits, 0, sizeof number_bits);
    memset(word_bits, 0, sizeof word_bits);
    for (size_t i = 0; i < SLOTS; i++)
        slots[i] = 0;
    for (int k = 0; k < heading_languages::COUNT; k++) {
        const HeadingLanguage& language = *heading_languages::ALL[k];
        add_words(language.chapter_words, CHAPTER);
        add_words(language.part_words, PART);
        add_words(language.alone_words, ALONE);
        add_words(language.articles, ARTICLE);
        // Lines may begin with a number: "Zweiter Teil", "Twenty-first Chapter", "Dreiundzwanzigstes".
        for (int i = 0; i < 30; i++) {
            add_words(language.units[i], 0);
            add_words(language.unit_ordinals[i], 0);
        }
        for (int i = 0; i < 11; i++) {
            add_words(language.tens[i], 0);
            add_words(language.tens_ordinals[i], 0);
        }
        add_words(language.other_ordinals, 0);
    }
}

void HeadingWords::add_words(const char* list, int uses)
{
    if (!list)
        return;
    for (const char* p = list; *p;) {
        const char* end = heading_languages::choice_end(p);
        if (end > p)
            add_word(p, end, uses);
        p = *end ? end + 1 : end;
    }
}

// A word with no uses is only a beginning: its first letters are noted, the word is not kept.
void HeadingWords::add_word(const char* word, const char* end, int uses)
{
    if (uses != ARTICLE)
        add_beginning(word, end, uses != 0);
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
void HeadingWords::add_beginning(const char* word, const char* end, bool heading_word)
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
    unsigned char* bits = heading_word ? word_bits : number_bits;
    for (int i = 0; i < 2; i++)
        bits[keys[i] >> 3] = static_cast<unsigned char>(bits[keys[i] >> 3] | 1u << (keys[i] & 7));
}

// The first word ends at a blank (a no-break space in a heading is looked at more closely later);
// a number word is at most LONGEST_WORD bytes, its heading word three bytes at least.
bool HeadingWords::second_may_be_heading_word(const unsigned char* text, size_t length) const
{
    size_t at = 0;
    while (at < length && at <= static_cast<size_t>(LONGEST_WORD) && text[at] != ' ')
        at++;
    while (at < length && text[at] == ' ')
        at++;
    return at + 3 <= length && has(word_bits, text + at);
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
