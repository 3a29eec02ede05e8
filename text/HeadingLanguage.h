#pragma once

// The words one language writes its headings with, and its numbers up to a hundred: plain data, a
// table a language. Every word is in capitals of ISO 8859-1; '|' parts the forms a word may take.
struct HeadingLanguage {
    const char* chapter_words; // a chapter's heading word: "CHAPTER"
    const char* part_words;    // the heading word of what holds chapters: "PART|BOOK"
    const char* alone_words;   // a heading by itself: "PROLOGUE"
    const char* articles;      // may stand between a heading word and an ordinal: "THE" ("Book the First")
    // The numbers a language writes in one piece, 1 to 29 by their value (0 and gaps are null);
    // ordinals as stems that take one of `ordinal_endings`.
    const char* units[30];
    const char* unit_ordinals[30];
    // The tens, [1] ten to [10] a hundred, as they stand alone or begin a compound.
    const char* tens[11];
    const char* tens_ordinals[11];
    // Ordinal stems that stand for a place but no number: "LAST".
    const char* other_ordinals;
    const char* ordinal_endings;
    // How a tens piece and a units piece make one number: %t and %u are the pieces as cardinals,
    // %T and %U as ordinals, anything else stands for itself: "%t-%u|%t-%U".
    const char* compounds;
};

namespace heading_languages {

extern const HeadingLanguage* const ALL[];
extern const int COUNT;

// Where the '|'-parted choice of a table's list that begins at `p` ends: at its '|' or the list's end.
inline const char* choice_end(const char* p)
{
    while (*p && *p != '|')
        p++;
    return p;
}

}
