#include "text/HeadingLine.h"

#include "graphics/Unicode.h"
#include "text/HeadingWords.h"
#include "text/NumberWords.h"

namespace {

const int LONGEST_WORD = HeadingWords::LONGEST_WORD;
// A number in words is at most this many words: "VIG\xC9SIMO TERCERO", "VINGT ET UN".
const int LONGEST_NUMBER = 3;

bool is_blank(unsigned char b)
{
    return b == ' ' || b == '\t' || b == '\r';
}

// The bytes of the blank at p, 0 when there is none. Between the words of a heading a no-break space
// stands for a blank too: some books set "Chapter 1." with one.
int blank_length(const unsigned char* p, const unsigned char* end, bool utf8)
{
    if (is_blank(*p))
        return 1;
    if (utf8)
        return *p == 0xC2 && end - p >= 2 && p[1] == 0xA0 ? 2 : 0;
    return *p == 0xA0 ? 1 : 0;
}

bool is_upper(unsigned int c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

bool is_lower(unsigned int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7);
}

unsigned int to_upper(unsigned int c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    return c;
}

// The characters of a line, decoded one at a time.
class Reader {
public:
    Reader(const unsigned char* text, size_t length, bool utf8)
        : p(text)
        , end(text + length)
        , utf8(utf8)
    {
    }
    bool done() const { return p == end; }
    bool at_blank() const { return p != end && blank_length(p, end, utf8) > 0; }
    unsigned int peek(int* used) const
    {
        if (utf8 && *p >= 0xC0)
            return util::utf8_decode_one(p, static_cast<int>(end - p), used);
        *used = 1;
        return *p;
    }
    unsigned int next()
    {
        int used = 1;
        unsigned int c = peek(&used);
        p += used;
        return c;
    }
    void skip_blanks()
    {
        while (p != end) {
            const int blank = blank_length(p, end, utf8);
            if (blank == 0)
                return;
            p += blank;
        }
    }

private:
    const unsigned char* p;
    const unsigned char* end;
    bool utf8;
};

// A word of a line in capitals, with what its letters were, and the one punctuation mark that
// ended it, if any.
struct LineWord {
    unsigned char upper[LONGEST_WORD + 1];
    int length;
    bool too_long;
    bool capitalised; // its first letter is a capital
    bool all_upper;   // it has no small letter
    bool rest_lower;  // every letter after the first is small
    unsigned int mark; // '.', ':' or ',' right after it, else 0

    // Written as a heading word is: "Chapter" or "CHAPTER", not "chapter".
    bool heading_case() const { return capitalised && (all_upper || rest_lower); }
    int uses() const { return too_long ? 0 : HEADING_WORDS.uses_of(upper, length); }
};

bool is_mark(unsigned int c)
{
    return c == '.' || c == ':' || c == ',';
}

// Reads the word at the reader's place and the blanks after it.
LineWord read_word(Reader& reader)
{
    LineWord word;
    word.length = 0;
    word.too_long = false;
    word.capitalised = false;
    word.all_upper = true;
    word.rest_lower = true;
    word.mark = 0;
    while (!reader.done() && !reader.at_blank()) {
        int used = 1;
        unsigned int c = reader.peek(&used);
        if (is_mark(c)) {
            Reader after = reader;
            after.next();
            if (after.done() || after.at_blank()) {
                word.mark = c;
                reader = after;
                break;
            }
        }
        reader.next();
        if (word.length == 0)
            word.capitalised = is_upper(c);
        else if (is_upper(c))
            word.rest_lower = false;
        if (is_lower(c))
            word.all_upper = false;
        if (word.length >= LONGEST_WORD || c > 0xFF || c == 0) {
            word.too_long = true;
            word.length++;
            continue;
        }
        word.upper[word.length++] = static_cast<unsigned char>(to_upper(c));
    }
    word.upper[word.too_long ? 0 : word.length] = 0;
    reader.skip_blanks();
    return word;
}

int roman_digit(unsigned char c)
{
    switch (c) {
    case 'I': return 1;
    case 'V': return 5;
    case 'X': return 10;
    case 'L': return 50;
    case 'C': return 100;
    case 'D': return 500;
    case 'M': return 1000;
    default: return 0;
    }
}

// The value of a Roman numeral written in its usual form ("XIV", not "XIIII" or "IM"), else 0.
int roman_value(const unsigned char* text, int length)
{
    if (length == 0 || length > LONGEST_WORD)
        return 0;
    int value = 0;
    for (int i = 0; i < length; i++) {
        int digit = roman_digit(text[i]);
        if (digit == 0)
            return 0;
        int next = i + 1 < length ? roman_digit(text[i + 1]) : 0;
        value += next > digit ? -digit : digit;
    }
    if (value <= 0 || value >= 4000)
        return 0;
    // Written back in the usual form, it must read the same.
    static const int VALUES[] = { 1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1 };
    static const char* const SYMBOLS[] = { "M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I" };
    int left = value;
    int at = 0;
    for (int k = 0; k < 13; k++) {
        while (left >= VALUES[k]) {
            for (const char* s = SYMBOLS[k]; *s; s++) {
                if (at >= length || text[at] != static_cast<unsigned char>(*s))
                    return 0;
                at++;
            }
            left -= VALUES[k];
        }
    }
    return at == length ? value : 0;
}

// The value of a number of one to four digits, else 0.
int decimal_value(const unsigned char* text, int length)
{
    if (length == 0 || length > 4)
        return 0;
    int value = 0;
    for (int i = 0; i < length; i++) {
        if (text[i] < '0' || text[i] > '9')
            return 0;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// A number as a heading word wants it after itself, read from the reader's place: digits, a
// Roman numeral in capitals, or one to LONGEST_NUMBER number words. On success the reader stands
// after it, and `last` is its last word.
bool read_number(Reader& reader, bool ordinal_only, LineWord& last)
{
    Reader after[LONGEST_NUMBER] = { reader, reader, reader };
    LineWord words[LONGEST_NUMBER];
    int count = 0;
    Reader at = reader;
    while (count < LONGEST_NUMBER && !at.done()) {
        words[count] = read_word(at);
        after[count] = at;
        if (words[count++].mark != 0 || words[count - 1].too_long)
            break;
    }
    if (count == 0 || words[0].too_long)
        return false;
    if (!ordinal_only && (decimal_value(words[0].upper, words[0].length) > 0
                             || (words[0].all_upper && roman_value(words[0].upper, words[0].length) > 0))) {
        reader = after[0];
        last = words[0];
        return true;
    }
    unsigned char joined[LONGEST_NUMBER * (LONGEST_WORD + 1)];
    for (int k = count; k >= 1; k--) {
        int length = 0;
        for (int i = 0; i < k; i++) {
            if (words[i].too_long)
                return false;
            if (i > 0)
                joined[length++] = ' ';
            for (int j = 0; j < words[i].length; j++)
                joined[length++] = words[i].upper[j];
        }
        const number_words::Number number = number_words::read(joined, length);
        if (number.value > 0 && (number.ordinal || !ordinal_only)) {
            reader = after[k - 1];
            last = words[k - 1];
            return true;
        }
    }
    return false;
}

// Whether the rest of a keyword heading is a title: set off by a mark ('.', ':' on the number or a
// dash standing alone), holding a letter, and not ending in the middle of a sentence.
bool is_title(Reader rest, bool marked)
{
    if (!marked) {
        int used = 1;
        unsigned int c = rest.peek(&used);
        if (c != '-' && c != 0x2014 && c != 0x2013 && c != 0x97 && c != 0x96)
            return false;
        rest.next();
        rest.skip_blanks();
    }
    bool letter = false;
    unsigned int last = 0;
    while (!rest.done()) {
        unsigned int c = rest.next();
        letter = letter || is_upper(c) || is_lower(c);
        if (!is_blank(static_cast<unsigned char>(c)) || c > 0xFF)
            last = c;
    }
    return letter && last != ',' && last != ';' && last != '-';
}

// The punctuation a line in capitals may hold besides letters, digits and blanks.
bool capitals_punctuation(unsigned int c)
{
    switch (c) {
    case '.': case ',': case ':': case ';': case '\'': case '"': case '-': case '(': case ')': case '&':
    case 0xAB: case 0xBB:                               // « »
    case 0x2018: case 0x2019: case 0x201C: case 0x201D: // ‘ ’ “ ”
    case 0x2013: case 0x2014:                           // – —
        return true;
    default:
        return false;
    }
}

HeadingLine shape(HeadingLine::Form form, bool part, bool numbered, bool bare)
{
    HeadingLine line = { form, part, numbered, bare };
    return line;
}

// The shape of a line that begins with a heading word or with a word that may be an ordinal
// before one ("Zweiter Teil"); `first` is read already.
HeadingLine keyword_shape(Reader reader, const LineWord& first, bool keyword_only)
{
    const HeadingLine none = shape(HeadingLine::NONE, false, false, false);
    const int uses = first.uses();
    if (reader.done()) {
        if (!first.heading_case() || first.mark == ',')
            return none;
        if (uses & HeadingWords::ALONE)
            return shape(HeadingLine::KEYWORD, false, false, true);
        // "CHAPTER" with its number on the next line, as a table of contents may cut an entry.
        return uses & HeadingWords::CHAPTER ? shape(HeadingLine::ENTRY, false, false, false) : none;
    }
    if (!first.heading_case())
        return none;
    LineWord last;
    bool part;
    if (uses & (HeadingWords::CHAPTER | HeadingWords::PART)) {
        if (first.mark != 0)
            return none;
        part = (uses & HeadingWords::CHAPTER) == 0;
        Reader after_article = reader;
        const LineWord article = read_word(after_article);
        const bool by_article = article.mark == 0 && (article.uses() & HeadingWords::ARTICLE)
            && read_number(after_article, true, last);
        if (by_article)
            reader = after_article;
        else if (!read_number(reader, false, last))
            return none;
    } else {
        // An ordinal before its heading word: "Erstes Kapitel", "Primera parte".
        Reader after_ordinal = reader;
        if (first.mark != 0 || first.too_long)
            return none;
        const LineWord keyword = read_word(after_ordinal);
        const int keyword_uses = keyword.uses();
        if (!(keyword_uses & (HeadingWords::CHAPTER | HeadingWords::PART)) || !(keyword.all_upper || keyword.rest_lower))
            return none;
        const number_words::Number number = number_words::read(first.upper, first.length);
        if (number.value == 0 || !number.ordinal)
            return none;
        reader = after_ordinal;
        last = keyword;
        part = (keyword_uses & HeadingWords::CHAPTER) == 0;
    }
    if (reader.done())
        return last.mark == ',' ? none : shape(HeadingLine::KEYWORD, part, !part, true);
    if (!keyword_only && last.mark != ',' && is_title(reader, last.mark != 0))
        return shape(HeadingLine::TITLED, part, !part, false);
    // "CHAPTER IV OF WHAT HAPPENED", as a table of contents lists it.
    if (!part && last.mark == 0) {
        const LineWord next = read_word(reader);
        if (next.capitalised)
            return shape(HeadingLine::ENTRY, false, false, false);
    }
    return none;
}

HeadingLine numeral_shape(const LineWord& word)
{
    if (word.mark == 0 || word.mark == '.') {
        if (decimal_value(word.upper, word.length) > 0)
            return shape(HeadingLine::NUMERAL, false, true, true);
        // A capital L, C, D or M alone is more often a letter than a chapter.
        const int roman = word.all_upper ? roman_value(word.upper, word.length) : 0;
        if (roman > 0 && roman < 200 && (word.length > 1 || roman <= 10))
            return shape(HeadingLine::NUMERAL, false, true, true);
    }
    return shape(HeadingLine::NONE, false, false, false);
}

}

bool HeadingLine::in_capitals(const unsigned char* text, size_t length, bool utf8, size_t longest)
{
    if (length > longest)
        return false;
    Reader reader(text, length, utf8);
    int letters = 0;
    unsigned int last = 0;
    int blanks = 0;
    while (!reader.done()) {
        unsigned int c = reader.next();
        // Words set apart by wide gaps are the heads of a table's columns.
        blanks = c == ' ' ? blanks + 1 : 0;
        if (blanks == 3 || c == '\t')
            return false;
        if (is_upper(c))
            letters++;
        else if (!(c >= '0' && c <= '9') && !is_blank(static_cast<unsigned char>(c)) && !capitals_punctuation(c))
            return false;
        last = c;
    }
    return letters >= 3 && last != ',' && last != ';';
}

HeadingLine HeadingLine::of(const unsigned char* text, size_t length, bool utf8, bool keyword_only)
{
    const HeadingLine none = shape(NONE, false, false, false);
    if (length == 0 || length > LONGEST_HEADING)
        return none;
    // Most lines begin with a small letter or a mark: none of them is a heading. A heading begins
    // with a digit or a capital, in UTF-8 the two bytes C3 80 to C3 9E for the capitals above ASCII.
    const unsigned char first = text[0];
    const bool wide_first = utf8 && first == 0xC3;
    if (wide_first) {
        if (length < 2 || text[1] < 0x80 || text[1] > 0x9E)
            return none;
    } else if (!((first >= 'A' && first <= 'Z') || (first >= '0' && first <= '9') || (first >= 0xC0 && first <= 0xDE))) {
        return none;
    }

    // A small letter second rules out capitals and numerals: only a heading word is left.
    const size_t second = wide_first ? 2 : 1;
    const bool small_second = length > second && text[second] >= 'a' && text[second] <= 'z';
    const bool other_forms = !keyword_only && !small_second;
    // Most words that begin a line are no word of the tables, and most lines are more than a word.
    const bool listed = length >= 3 && HEADING_WORDS.may_begin(text, length);
    if (!listed && !other_forms)
        return none;
    size_t word_end = 0;
    while (word_end < length && blank_length(text + word_end, text + length, utf8) == 0)
        word_end++;
    const bool alone = word_end == length;
    if (!listed && !alone)
        return other_forms && in_capitals(text, length, utf8, LONGEST_CAPITALS) ? shape(CAPITALS, false, false, false) : none;

    Reader reader(text, length, utf8);
    const LineWord word = read_word(reader);
    if (listed) {
        const HeadingLine by_keyword = keyword_shape(reader, word, keyword_only);
        if (by_keyword.form != NONE)
            return by_keyword;
    }
    if (!other_forms)
        return none;
    if (reader.done()) {
        const HeadingLine numeral = numeral_shape(word);
        if (numeral.form != NONE)
            return numeral;
    }
    return in_capitals(text, length, utf8, LONGEST_CAPITALS) ? shape(CAPITALS, false, false, false) : none;
}
