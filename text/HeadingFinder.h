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

    // Longer lines are never headings (blanks around them left out).
    static const size_t LONGEST_HEADING = 72;
    static const size_t LONGEST_CAPITALS = 48;

    HeadingFinder();

    // A new book begins; its bytes are UTF-8 when `utf8` is set, else ISO 8859-1.
    void start(bool utf8);
    // The book's next source line, bytes[begin, end) without its line feed. `bytes` holds every line
    // handed over since start(), at the same offsets. Most lines of a book cost a test or two: a long
    // line is a paragraph, and a line right after a short line of text is never a heading, since a
    // wrapped book sets its headings apart with blank lines.
    void line(const unsigned char* bytes, uint32_t begin, uint32_t end)
    {
        if (previous == PREVIOUS_SHORT_TEXT && end > begin && bytes[begin] > ' ' && end - begin <= LONGEST_LINE)
            return;
        if (end - begin > LONGEST_LINE) {
            previous = PREVIOUS_LONG_TEXT;
        } else if (end == begin && previous == PREVIOUS_SHORT_TEXT) {
            previous = PREVIOUS_BLANK;
            blank_run = 1;
        } else {
            look_at(bytes, begin, end);
        }
    }
    // Lines that went on a paragraph begun by the last line handed over, as a wrapped book's lines
    // are joined: text, never a heading; the last of them is `last_length` bytes long.
    void continued_line(uint32_t last_length)
    {
        previous = last_length > LONGEST_LINE ? PREVIOUS_LONG_TEXT : PREVIOUS_SHORT_TEXT;
    }
    // The book has ended: a heading on its last line counts.
    void finish();

    // Where the heading lines found begin, in the book's bytes, in order.
    const std::vector<uint32_t>& found() const { return headings; }

    // The form of a line on its own; `utf8` as for start().
    static Form form_of(const unsigned char* text, size_t length, bool utf8);

private:
    // Longer lines are looked at no further: they are paragraphs, not headings, even with the blanks
    // around a centred heading or a CR LF end.
    static const uint32_t LONGEST_LINE = LONGEST_HEADING + 40;

    // What the line before the one being looked at was.
    enum Previous {
        PREVIOUS_BLANK,      // blank lines after text, or the start of the book
        PREVIOUS_HEADING,    // a heading, maybe with blank lines after it
        PREVIOUS_SHORT_TEXT, // a line of text
        PREVIOUS_LONG_TEXT,  // a line of text longer than any heading: a whole paragraph
        PREVIOUS_PENDING     // a line that is a heading if the next one is blank
    };

    // `keyword_only`: only a keyword heading would count, so the other forms are not looked for.
    static Form form_of(const unsigned char* text, size_t length, bool utf8, bool keyword_only);
    void look_at(const unsigned char* bytes, uint32_t begin, uint32_t end);
    void look_closer(const unsigned char* bytes, uint32_t begin, uint32_t end);
    // `in_group`: only blank lines since the last heading; `blanks_before`: the blank lines just
    // before this one.
    void accept(uint32_t offset, bool in_group, int blanks_before);
    // The last character of the lines before the one that begins at `begin`, blanks and line ends
    // left out; 0 at the start of the book. Lines are handed over one after another from one buffer.
    static unsigned char last_before(const unsigned char* bytes, uint32_t begin);

    bool utf8;
    Previous previous;
    // Blank lines since the last line of text or heading.
    int blank_run;
    // The pending heading, while `previous` is PREVIOUS_PENDING.
    uint32_t pending_offset;
    bool pending_in_group;
    int pending_blanks;
    // Headings with only blank lines between them are one heading ("BOOK I", "CHAPTER I", its title);
    // more of them than a heading has are a list, such as a table of contents, and are dropped. A
    // list ends where two blank lines stand.
    bool group_dropped;
    int group_size;
    uint32_t group_last;
    std::vector<uint32_t> headings;
};
