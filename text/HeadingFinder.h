#pragma once

#include "text/HeadingLine.h"

#include <stddef.h>
#include <stdint.h>
#include <string>
#include <vector>

// A heading found in a book: where its first line begins, whether it heads the chapters that follow
// (a part or a book of the work), and its title as a list shows it.
struct Heading {
    uint32_t offset;
    bool part;
    // A chapter with a number: "Chapter 3", "XII"; a line in capitals: "THE STORM".
    bool numbered;
    bool capitals;
    // UTF-8, its lines and blanks run together with one blank between words, at most TITLE_BYTES.
    std::string title;

    static const size_t TITLE_BYTES = 240;
};

// Finds the lines of a book that are chapter headings, one source line at a time while the book is
// laid out. It is cautious: a heading it misses costs the reader a few presses, a wrong one drops
// them in the middle of a paragraph.
//
// A heading may run over up to three lines; the finder holds a line it cannot decide on yet (a
// heading or its title that may go on) until the lines after it decide. The layout of a book whose
// lines are joined holds them too, and sets the lines of a heading apart.
class HeadingFinder {
public:
    HeadingFinder();

    // A new book begins; its bytes are UTF-8 when `utf8` is set, else ISO 8859-1.
    void start(bool utf8);
    // The book's next source line, bytes[begin, end) without its line feed. `bytes` holds every line
    // handed over since start(), at the same offsets. Returns whether the finder holds the line.
    // Most lines of a book cost a test or two: a line right after a short line of text is never a
    // heading, since a wrapped book sets its headings apart with blank lines.
    bool line(const unsigned char* bytes, uint32_t begin, uint32_t end)
    {
        // end - begin - 1 wraps round for an empty line.
        if (previous == PREVIOUS_SHORT_TEXT && end - begin - 1 < LONGEST_LINE && bytes[begin] > ' ')
            return false;
        if (end - begin > LONGEST_LINE && previous != PREVIOUS_PENDING) {
            previous = PREVIOUS_LONG_TEXT;
            return false;
        }
        if (end == begin && previous == PREVIOUS_SHORT_TEXT) {
            previous = PREVIOUS_BLANK;
            blank_run = 1;
            return false;
        }
        return look_at(bytes, begin, end);
    }
    // A line that went on a paragraph of a book whose lines are joined, `length` bytes long, seen by
    // the joiner first: it follows a line of text, so it is text too, and is never held.
    void continued_line(uint32_t length)
    {
        if (length > LONGEST_LINE)
            previous = PREVIOUS_LONG_TEXT;
        else if (previous == PREVIOUS_LONG_TEXT)
            previous = PREVIOUS_SHORT_TEXT;
    }
    // The book has ended: a heading on its last lines counts.
    void finish();

    // While the finder holds lines, the first of them begins here.
    uint32_t held_from() const { return pending.offset; }
    // Where the lines of the last heading found end, its title's lines with it: the lines held
    // before it are the heading's.
    uint32_t heading_lines_end() const { return lines_end; }

    // The headings found, in order.
    const std::vector<Heading>& found() const { return headings; }

private:
    // Longer lines are looked at no further: they are paragraphs, not headings, even with the blanks
    // around a centred heading or a CR LF end.
    static const uint32_t LONGEST_LINE = 112;

    // What the line before the one being looked at was.
    enum Previous {
        PREVIOUS_BLANK,      // blank lines after text, or the start of the book
        PREVIOUS_HEADING,    // a heading, maybe with blank lines after it
        PREVIOUS_SHORT_TEXT, // a line of text
        PREVIOUS_LONG_TEXT,  // a line of text longer than any heading: a whole paragraph
        PREVIOUS_PENDING     // a heading, or a line that is one if the lines after it end it
    };

    // What may go on a heading's title on the lines right after it.
    enum Continuation {
        CONTINUE_NONE,
        CONTINUE_CAPITALS, // only lines in capitals
        CONTINUE_ANY       // any line that is no heading of its own
    };

    // The heading being decided on, while `previous` is PREVIOUS_PENDING.
    struct Pending {
        uint32_t offset;
        // Where its own line ends, and where its text ends so far, its title's lines with it.
        uint32_t line_end;
        uint32_t end;
        HeadingLine shape;
        bool in_group;
        int blanks_before;
        int title_lines;
        Continuation continuation;
        // The heading found whose title its lines make or go on, -1 for none.
        int entry;

        // A heading by its words alone, found whatever follows it.
        bool accepted() const { return shape.form == HeadingLine::KEYWORD; }
        // A chapter named by its heading word and number ("Chapter 3", not "III"), as a table of
        // contents names them.
        bool names_chapter() const
        {
            return shape.numbered && (shape.form == HeadingLine::KEYWORD || shape.form == HeadingLine::TITLED);
        }
    };

    bool look_at(const unsigned char* bytes, uint32_t begin, uint32_t end);
    void blank_line();
    bool look_closer(const unsigned char* bytes, uint32_t begin, uint32_t end);
    // The pending heading's lines are over: a blank line (`ended`) or a line of text follows.
    void close_pending(bool ended);
    bool goes_on_title(const unsigned char* bytes, uint32_t s, uint32_t e) const;
    bool title_is_paragraph() const;
    // Takes a heading into the list, or onto the title of the one above it; returns the heading
    // found whose title it makes or goes on, -1 when it is none.
    int accept(const Pending& heading);
    void push_heading(const Pending& heading);
    void pop_heading();
    void drop_capitals_between_chapters();
    void drop_list_from(uint32_t first_line);
    void list_entry(uint32_t offset);
    void set_title(Heading& heading, const unsigned char* bytes, uint32_t end) const;
    // The last character of the lines before the one that begins at `begin`, blanks and line ends
    // left out; 0 at the start of the book. Lines are handed over one after another from one buffer.
    static unsigned char last_before(const unsigned char* bytes, uint32_t begin);

    bool utf8;
    Previous previous;
    // Blank lines since the last line of text or heading.
    int blank_run;
    Pending pending;
    // The bytes of the line last looked at.
    const unsigned char* last_bytes;
    uint32_t lines_end;
    // The last heading is a number alone: the line after the blank lines below it gives it a title
    // for the list to show.
    bool wants_title;
    // Headings with only blank lines between them are one heading ("BOOK I", "CHAPTER I", its title);
    // more of them than a heading has are a list, such as a table of contents, and are dropped. A
    // list ends where two blank lines stand.
    bool group_dropped;
    int group_size;
    // The headings found in the group, and whether one of them is a chapter.
    int group_entries;
    bool group_has_chapter;
    uint32_t group_last;
    // Where the last line that names a chapter by its heading word began, heading or entry of a
    // table of contents.
    uint32_t last_chapter_line;
    // Chapters found with a number: once a book has them, a line in capitals is no chapter of it.
    int numbered_chapters;
    std::vector<Heading> headings;
};
