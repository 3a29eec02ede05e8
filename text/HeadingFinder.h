#pragma once

#include <stddef.h>
#include <stdint.h>
#include <vector>

// Finds the lines of a book that look like chapter headings, one source line at a time while the
// book is laid out. It is cautious: a heading it misses costs the reader a few presses, a wrong one
// drops them in the middle of a paragraph.
class HeadingFinder {
public:
    // What a line looks like on its own, before its neighbours are looked at.
    enum Form {
        FORM_NONE,     // an ordinary line
        FORM_KEYWORD,  // "CHAPTER I", "Kapitel 3.", "Erster Teil", "PROLOGUE"
        FORM_TITLED,   // a keyword heading with its title: "Chapter 2. The Storm"
        FORM_NUMERAL,  // a Roman numeral or a number alone: "XIV", "12."
        FORM_CAPITALS  // a short line in capitals: "THE STORM"
    };

    // Longer lines are never headings.
    static const size_t LONGEST_HEADING = 72;
    static const size_t LONGEST_CAPITALS = 48;

    HeadingFinder();

    // A new book begins; its bytes are UTF-8 when `utf8` is set, else ISO 8859-1.
    void start(bool utf8);
    // The book's next source line, bytes[begin, end) without its line feed. `bytes` holds every line
    // handed over since start(), at the same offsets. Long lines, most of a book, cost one test.
    void line(const unsigned char* bytes, uint32_t begin, uint32_t end)
    {
        if (end - begin > LONGEST_HEADING + TRIMMED_ALLOWANCE && !pending)
            ordinary_line(bytes, begin, end);
        else
            look_at(bytes, begin, end);
    }
    // The book has ended: a heading on its last line counts.
    void finish();

    // Where the heading lines found begin, in the book's bytes, in order.
    const std::vector<uint32_t>& found() const { return headings; }

    // The form of a line on its own; `utf8` as for start().
    static Form form_of(const unsigned char* text, size_t length, bool utf8);

private:
    // Blanks around a heading (centred headings, CR LF ends) that the length limit leaves out.
    static const size_t TRIMMED_ALLOWANCE = 40;

    // What the line before the one being looked at was.
    enum Previous {
        PREVIOUS_BLANK,   // a blank line, or the start of the book
        PREVIOUS_HEADING, // a heading
        PREVIOUS_TEXT     // anything else
    };

    void look_at(const unsigned char* bytes, uint32_t begin, uint32_t end);
    void ordinary_line(const unsigned char* bytes, uint32_t begin, uint32_t end);
    // `blanks_before`: the blank lines just before the heading.
    void accept(uint32_t offset, int blanks_before);
    // Whether the text line before ended a sentence, so that a keyword heading may follow it.
    bool previous_closed(const unsigned char* bytes) const;

    bool utf8;
    Previous previous;
    uint32_t previous_begin;
    uint32_t previous_end;
    // The last line of text ended with a colon: what follows it is an example or a list.
    bool after_colon;
    // A line that is a heading if the next one is blank.
    bool pending;
    uint32_t pending_offset;
    int pending_blanks;
    // Headings with only blank lines between them are one heading ("BOOK I", "CHAPTER I", its title);
    // more of them than a heading has are a list, such as a table of contents, and are dropped.
    bool in_group;
    bool group_dropped;
    // Blank lines since the last line of text or heading; a list ends where two of them stand.
    int blank_run;
    int group_size;
    uint32_t group_last;
    std::vector<uint32_t> headings;
};
