#pragma once

#include <stddef.h>

// The heading words of every language of the heading tables, looked up by their capitals; and the
// first three letters of those words and of the number words, so that most lines are ruled out
// with one look-up.
class HeadingWords {
public:
    // How a word may be used.
    enum Use {
        CHAPTER = 1, // begins a chapter's heading and wants a number: "Chapter", "Kapitel"
        PART = 2,    // the same for what holds chapters: "Part", "Teil"
        ALONE = 4,   // a heading by itself: "Prologue"
        ARTICLE = 8  // may stand between such a word and an ordinal: "Book the First"
    };

    // The words are in capitals of ISO 8859-1 and no longer than this.
    static const int LONGEST_WORD = 28;

    HeadingWords();

    // The uses of a word given in capitals of ISO 8859-1; 0 for a word not in the table.
    int uses_of(const unsigned char* upper, int length) const;
    // Whether a line of `length` bytes (at least 3) may begin with a heading word, or with a number
    // word and a heading word after it ("Zweiter Teil"), by the first three bytes of its words in
    // either encoding and any case.
    bool may_begin(const unsigned char* text, size_t length) const
    {
        if (has(word_bits, text))
            return true;
        return has(number_bits, text) && second_may_be_heading_word(text, length);
    }

private:
    bool second_may_be_heading_word(const unsigned char* text, size_t length) const;
    static bool has(const unsigned char* bits, const unsigned char* text)
    {
        const unsigned int k = key(text);
        return (bits[k >> 3] >> (k & 7) & 1) != 0;
    }
    // Adds each '|'-parted word of `list`.
    void add_words(const char* list, int uses);
    void add_word(const char* word, const char* end, int uses);
    void add_beginning(const char* word, const char* end, bool heading_word);
    static unsigned int key(const unsigned char* word)
    {
        return (LETTERS[word[0]] * 27u + LETTERS[word[1]]) * 27u + LETTERS[word[2]];
    }
    static unsigned int word_hash(const unsigned char* upper, int length);

    static const unsigned int SLOTS = 512;
    static const unsigned int BITS = 27 * 27 * 27;
    static const int MOST_WORDS = 128;

    struct Word {
        unsigned char upper[LONGEST_WORD + 1];
        int length;
        int uses;
    };

    // A to Z as 1 to 26, in either encoding and either case, anything else 0.
    static const unsigned char LETTERS[256];
    unsigned char number_bits[BITS / 8 + 1];
    unsigned char word_bits[BITS / 8 + 1];
    short slots[SLOTS];
    Word words[MOST_WORDS];
    int word_count;
};

// The table of every heading language, made once at start-up.
extern const HeadingWords HEADING_WORDS;
