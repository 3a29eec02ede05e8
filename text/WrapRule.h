#pragma once

#include <stddef.h>

// Finds whether a book's lines were wrapped at one width, as most plain-text books are, and which
// of its lines then go on in the next one: the rule by which wrapped lines are joined into
// paragraphs.
//
// A book counts as wrapped when its long lines (20 characters or more) end near one common width:
// at least half of them lie within a fifth of that width below it, and at most a tenth are longer.
// Measured on the sample books and Debian's licence texts: wrapped by fold -s -w 72, fmt -s -w 75
// or fmt -w 75, or as the licences come, 58 % to 92 % of the long lines lie in that band and at
// most 4 % beyond it; with one paragraph a line, at most 35 % lie in the best band and 54 % to 87 %
// beyond it.
//
// In a wrapped book a line goes on in the next one unless it is empty or the next one is, the next
// one begins with blanks where this one does not (or with other blanks), either is a line of a
// frame or a rule (it begins and ends with the same one of * | # + = - _ ~), or this one is shorter
// than three quarters of the width. Lines inside a paragraph are that long in 99.7 % of the cases
// measured (fold -s and fmt -s of the same texts); a shorter line is the end of a paragraph, a
// heading or a verse line. A line that ends a sentence (with . ! ? or :, perhaps followed by a
// closing quote or bracket) also ends its paragraph when the next line's first word would have
// fitted on it with a sixteenth of the width to spare, or when that word ends with a colon ("X:",
// "HAMLET:"), as in lists, dialogue and paragraphs that follow each other without an empty line;
// no line inside a paragraph did so in the books measured. Some wrappers (fold -s) leave the blank
// at which they broke a line at its end: in a book where at least three quarters of the lines long
// enough to go on, and followed by another line, end with a blank, a line that does not ends its
// paragraph (in the books measured: all of them, or 82 % in a book of lists, against none where the
// wrapper strips the blank).
//
// "Lines beginning with blanks" end a paragraph only where the blanks change: an indented block
// (a quotation, a letter, or fmt's wrapping of an indented paragraph) keeps its indentation on
// every line and is joined like any other paragraph.
namespace wrap_rule {

// One source line as the rule sees it: its length in characters without the blanks and carriage
// return at its end (0 for an empty or blank line), the number of blanks it begins with, the
// length of its first word and whether that word ends with a colon, whether the line ends a
// sentence, whether it is a line of a frame or a rule, and whether a blank comes before its
// carriage return or end.
struct LineShape {
    int length;
    int indent;
    int first_word;
    bool label;
    bool sentence_end;
    bool framed;
    bool blank_end;
};

// How a book is wrapped: the width in characters (0 when it is not wrapped), and whether its lines
// that go on end with a blank.
struct Wrapping {
    int width;
    bool blank_ends;
};

// Long lines are at least this many characters; wrap widths lie between these bounds.
const int LONG_LINE = 20;
const int MIN_WIDTH = 30;
const int MAX_WIDTH = 160;

// Whether the byte is a blank: a space or a tab.
inline bool is_blank(unsigned char b)
{
    return b == ' ' || b == '\t';
}

// The shape of the source line bytes[begin, end), which holds no line feed; UTF-8 characters are
// counted as one each.
LineShape shape_of(const unsigned char* bytes, size_t begin, size_t end, bool utf8);

// Adds the first word to a shape that lacks it (see outline_of in LineOutline.h), of the line that
// begins at `begin` and whose text ends at `text_end`.
void measure_first_word(const unsigned char* bytes, size_t begin, size_t text_end, bool utf8, LineShape& shape);

// The length in characters of the UTF-8 line whose text is bytes[begin, text_end), from its length
// in bytes.
int characters(const unsigned char* bytes, size_t begin, size_t text_end, int length_in_bytes);

// Where the line bytes[begin, end) ends without its closing blanks and carriage returns.
size_t trimmed_end(const unsigned char* bytes, size_t begin, size_t end);

// How the book bytes[0, size) is wrapped. Looks at 8 stretches of 16 KB spread over it, some 1800
// lines of a book wrapped at 72 columns, plenty to tell its width; a smaller book is looked at whole.
Wrapping find_wrapping(const unsigned char* bytes, size_t size, bool utf8);

// Whether, in a book wrapped as `wrapping` says, the line `line` goes on in the line `next`: the
// rule falls in two parts, the second of which alone looks at the line's length beyond whether it
// is empty, and at the next line's first word. Inline, as it is asked for every line of a wrapped
// book.
inline bool may_continue(const LineShape& line, const LineShape& next, const Wrapping& wrapping)
{
    if (wrapping.width == 0 || line.length == 0 || next.length == 0 || line.framed || next.framed)
        return false;
    if (wrapping.blank_ends && !line.blank_end)
        return false;
    return next.indent == 0 || next.indent == line.indent;
}

inline bool continues_at_length(const LineShape& line, const LineShape& next, const Wrapping& wrapping)
{
    const int width = wrapping.width;
    if (line.length * 4 < width * 3)
        return false;
    if (!line.sentence_end)
        return true;
    return !next.label && line.length + 1 + next.first_word + width / 16 > width;
}

inline bool continues(const LineShape& line, const LineShape& next, const Wrapping& wrapping)
{
    return may_continue(line, next, wrapping) && continues_at_length(line, next, wrapping);
}

}
