#include "text/HeadingFinder.h"

#include "graphics/Unicode.h"

namespace {

// Headings further apart than this are never one heading.
const uint32_t GROUP_GAP = 200;
// A heading is at most this many lines: "PART ONE", "CHAPTER I" and a title.
const int LONGEST_GROUP = 3;
// Words longer than this are neither keywords nor numbers.
const int LONGEST_WORD = 12;

// How a word of the table may be used.
enum WordUse {
    HEADS = 1,      // begins a heading and wants a number after it: "Chapter", "Teil"
    NUMBERS = 2,    // a number after such a word: "ONE", "primero"
    ORDINAL = 4,    // an ordinal before such a word: "Erster", "PRIMERA"
    STANDS_ALONE = 8 // a heading by itself: "Prologue"
};

struct Word {
    const char* upper; // in capitals, as ISO 8859-1 bytes
    int uses;
};

const Word WORDS[] = {
    { "CHAPTER", HEADS }, { "BOOK", HEADS }, { "PART", HEADS }, { "CAP\xCDTULO", HEADS },
    { "CAPITULO", HEADS }, { "LIBRO", HEADS }, { "PARTE", HEADS }, { "KAPITEL", HEADS }, { "BUCH", HEADS },
    { "TEIL", HEADS },

    { "PROLOGUE", STANDS_ALONE }, { "EPILOGUE", STANDS_ALONE }, { "PREFACE", STANDS_ALONE },
    { "PR\xD3LOGO", STANDS_ALONE }, { "EP\xCDLOGO", STANDS_ALONE }, { "PREFACIO", STANDS_ALONE },
    { "PROLOG", STANDS_ALONE }, { "EPILOG", STANDS_ALONE }, { "VORWORT", STANDS_ALONE },
    { "NACHWORT", STANDS_ALONE },

    { "ONE", NUMBERS }, { "TWO", NUMBERS }, { "THREE", NUMBERS }, { "FOUR", NUMBERS }, { "FIVE", NUMBERS },
    { "SIX", NUMBERS }, { "SEVEN", NUMBERS }, { "EIGHT", NUMBERS }, { "NINE", NUMBERS }, { "TEN", NUMBERS },
    { "ELEVEN", NUMBERS }, { "TWELVE", NUMBERS }, { "UNO", NUMBERS }, { "DOS", NUMBERS },
    { "TRES", NUMBERS }, { "CUATRO", NUMBERS }, { "CINCO", NUMBERS }, { "SEIS", NUMBERS },
    { "SIETE", NUMBERS }, { "OCHO", NUMBERS }, { "NUEVE", NUMBERS }, { "DIEZ", NUMBERS },
    { "EINS", NUMBERS }, { "ZWEI", NUMBERS }, { "DREI", NUMBERS }, { "VIER", NUMBERS },
    { "F\xDCNF", NUMBERS }, { "SECHS", NUMBERS }, { "SIEBEN", NUMBERS }, { "ACHT", NUMBERS },
    { "NEUN", NUMBERS }, { "ZEHN", NUMBERS },

    { "FIRST", NUMBERS | ORDINAL }, { "SECOND", NUMBERS | ORDINAL }, { "THIRD", NUMBERS | ORDINAL },
    { "FOURTH", NUMBERS | ORDINAL }, { "FIFTH", NUMBERS | ORDINAL }, { "SIXTH", NUMBERS | ORDINAL },
    { "SEVENTH", NUMBERS | ORDINAL }, { "EIGHTH", NUMBERS | ORDINAL }, { "NINTH", NUMBERS | ORDINAL },
    { "TENTH", NUMBERS | ORDINAL }, { "LAST", NUMBERS | ORDINAL },
    { "PRIMERO", NUMBERS | ORDINAL }, { "PRIMERA", NUMBERS | ORDINAL }, { "PRIMER", ORDINAL },
    { "SEGUNDO", NUMBERS | ORDINAL }, { "SEGUNDA", NUMBERS | ORDINAL }, { "TERCERO", NUMBERS | ORDINAL },
    { "TERCERA", NUMBERS | ORDINAL }, { "TERCER", ORDINAL }, { "CUARTO", NUMBERS | ORDINAL },
    { "CUARTA", NUMBERS | ORDINAL }, { "QUINTO", NUMBERS | ORDINAL }, { "QUINTA", NUMBERS | ORDINAL },
    { "SEXTO", NUMBERS | ORDINAL }, { "SEXTA", NUMBERS | ORDINAL }, { "S\xC9PTIMO", NUMBERS | ORDINAL },
    { "S\xC9PTIMA", NUMBERS | ORDINAL }, { "OCTAVO", NUMBERS | ORDINAL }, { "OCTAVA", NUMBERS | ORDINAL },
    { "NOVENO", NUMBERS | ORDINAL }, { "NOVENA", NUMBERS | ORDINAL }, { "D\xC9" "CIMO", NUMBERS | ORDINAL },
    { "D\xC9" "CIMA", NUMBERS | ORDINAL }, { "\xDANICO", NUMBERS }, { "\xDANICA", NUMBERS },
    { "\xDALTIMO", NUMBERS | ORDINAL }, { "\xDALTIMA", NUMBERS | ORDINAL },
    { "ERSTER", ORDINAL }, { "ERSTES", ORDINAL }, { "ERSTE", ORDINAL }, { "ZWEITER", ORDINAL },
    { "ZWEITES", ORDINAL }, { "ZWEITE", ORDINAL }, { "DRITTER", ORDINAL }, { "DRITTES", ORDINAL },
    { "DRITTE", ORDINAL }, { "VIERTER", ORDINAL }, { "VIERTES", ORDINAL }, { "VIERTE", ORDINAL },
    { "F\xDCNFTER", ORDINAL }, { "F\xDCNFTES", ORDINAL }, { "F\xDCNFTE", ORDINAL }, { "SECHSTER", ORDINAL },
    { "SECHSTES", ORDINAL }, { "SECHSTE", ORDINAL }, { "SIEBENTER", ORDINAL }, { "SIEBENTES", ORDINAL }, { "SIEBENTE", ORDINAL }, { "SIEBTER", ORDINAL },
    { "SIEBTES", ORDINAL }, { "SIEBTE", ORDINAL }, { "ACHTER", ORDINAL }, { "ACHTES", ORDINAL },
    { "ACHTE", ORDINAL }, { "NEUNTER", ORDINAL }, { "NEUNTES", ORDINAL }, { "NEUNTE", ORDINAL },
    { "ZEHNTER", ORDINAL }, { "ZEHNTES", ORDINAL }, { "ZEHNTE", ORDINAL }, { "LETZTER", ORDINAL },
    { "LETZTES", ORDINAL }, { "LETZTE", ORDINAL },
};

// Folds a byte of either encoding towards its capital: ASCII and ISO 8859-1 small letters, and the
// second byte of a UTF-8 small letter of ISO 8859-1. Other bytes it folds do no harm: the filter
// below may only let too much through.
unsigned int fold(unsigned char b)
{
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE) || (b >= 0xA0 && b <= 0xBE))
        return b - 0x20u;
    return b;
}

// The words of the table, found by a hash of their capitals; and the first three letters of each,
// in either encoding, so that most words of a book are ruled out with one look-up.
class WordTable {
public:
    WordTable()
    {
        for (size_t i = 0; i < sizeof bits; i++)
            bits[i] = 0;
        for (unsigned int b = 0; b < 256; b++) {
            const unsigned int c = fold(static_cast<unsigned char>(b));
            letters[b] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 1 : 0);
        }
        for (size_t i = 0; i < SLOTS; i++)
            slots[i] = 0;
        for (size_t i = 0; i < sizeof WORDS / sizeof WORDS[0]; i++) {
            const unsigned char* word = reinterpret_cast<const unsigned char*>(WORDS[i].upper);
            unsigned char utf8[2 * (LONGEST_WORD + 1)];
            size_t length = 0;
            size_t utf8_length = 0;
            for (; word[length] != 0; length++) {
                // Every letter of the table above ASCII is a capital of ISO 8859-1, C0 to DE.
                if (word[length] >= 0x80) {
                    utf8[utf8_length++] = 0xC3;
                    utf8[utf8_length++] = static_cast<unsigned char>(word[length] - 0x40);
                } else {
                    utf8[utf8_length++] = word[length];
                }
            }
            set_bit(word);
            set_bit(utf8);
            unsigned int slot = word_hash(word, static_cast<int>(length));
            while (slots[slot] != 0)
                slot = (slot + 1) & (SLOTS - 1);
            slots[slot] = static_cast<short>(i + 1);
        }
    }

    // Whether a word of at least three bytes may be a word of the table.
    bool may_begin(const unsigned char* word) const
    {
        const unsigned int k = key(word);
        return (bits[k >> 3] >> (k & 7) & 1) != 0;
    }

    // The uses of a word given in capitals of ISO 8859-1; 0 for a word not in the table.
    int uses_of(const unsigned char* upper, int length) const
    {
        for (unsigned int slot = word_hash(upper, length); slots[slot] != 0; slot = (slot + 1) & (SLOTS - 1)) {
            const unsigned char* a = reinterpret_cast<const unsigned char*>(WORDS[slots[slot] - 1].upper);
            // The table word ends at its terminator, which no byte of the word read matches.
            int k = 0;
            while (k < length && a[k] != 0 && a[k] == upper[k])
                k++;
            if (k == length && a[k] == 0)
                return WORDS[slots[slot] - 1].uses;
        }
        return 0;
    }

private:
    static const unsigned int SLOTS = 256;
    static const unsigned int BITS = 27 * 27 * 27;

    // The first three bytes as letters: A to Z are 1 to 26 (small ones folded), anything else 0.
    unsigned int key(const unsigned char* word) const
    {
        return (letters[word[0]] * 27u + letters[word[1]]) * 27u + letters[word[2]];
    }
    static unsigned int word_hash(const unsigned char* upper, int length)
    {
        unsigned int h = static_cast<unsigned int>(length);
        for (int k = 0; k < length; k++)
            h = h * 31u + upper[k];
        return h & (SLOTS - 1);
    }
    void set_bit(const unsigned char* word)
    {
        const unsigned int k = key(word);
        bits[k >> 3] = static_cast<unsigned char>(bits[k >> 3] | 1u << (k & 7));
    }

    unsigned char letters[256];
    unsigned char bits[BITS / 8 + 1];
    short slots[SLOTS];
};

const WordTable WORD_TABLE;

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
    const unsigned char* at() const { return p; }
    bool at_blank() const { return p != end && blank_length(p, end, utf8) > 0; }
    unsigned int peek(int* used) const
    {
        if (utf8 && *p >= 0xC0) {
            return util::utf8_decode_one(p, static_cast<int>(end - p), used);
        }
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
        if (word.length >= LONGEST_WORD || c > 0xFF) {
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

// Whether the word is written as a heading word is: "Chapter" or "CHAPTER", not "chapter".
bool heading_case(const LineWord& word)
{
    return word.capitalised && (word.all_upper || word.rest_lower);
}

int uses_of(const LineWord& word)
{
    if (word.too_long || word.length == 0)
        return 0;
    return WORD_TABLE.uses_of(word.upper, word.length);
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

// A number as a heading's keyword wants it after itself: digits, a Roman numeral in capitals, a
// number word.
bool is_number(const LineWord& word)
{
    if (word.too_long)
        return false;
    if (decimal_value(word.upper, word.length) > 0)
        return true;
    if (word.all_upper && roman_value(word.upper, word.length) > 0)
        return true;
    return (uses_of(word) & NUMBERS) != 0;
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
    case 0xAB: case 0xBB:                           // « »
    case 0x2018: case 0x2019: case 0x201C: case 0x201D: // ‘ ’ “ ”
    case 0x2013: case 0x2014:                       // – —
        return true;
    default:
        return false;
    }
}

bool is_capitals(const unsigned char* text, size_t length, bool utf8)
{
    if (length > HeadingFinder::LONGEST_CAPITALS)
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

}

HeadingFinder::Form HeadingFinder::form_of(const unsigned char* text, size_t length, bool utf8)
{
    return form_of(text, length, utf8, false);
}

HeadingFinder::Form HeadingFinder::form_of(const unsigned char* text, size_t length, bool utf8, bool keyword_only)
{
    if (length == 0 || length > LONGEST_HEADING)
        return FORM_NONE;
    // Most lines begin with a small letter or a mark: none of them is a heading. A heading begins
    // with a digit or a capital, in UTF-8 the two bytes C3 80 to C3 9E for the capitals above ASCII.
    const unsigned char first = text[0];
    const bool wide_first = utf8 && first == 0xC3;
    if (wide_first) {
        if (length < 2 || text[1] < 0x80 || text[1] > 0x9E)
            return FORM_NONE;
    } else if (!((first >= 'A' && first <= 'Z') || (first >= '0' && first <= '9') || (first >= 0xC0 && first <= 0xDE))) {
        return FORM_NONE;
    }

    // A small letter second rules out capitals and numerals: only a keyword such as "Chapter" is left.
    const size_t second = wide_first ? 2 : 1;
    const bool small_second = length > second && text[second] >= 'a' && text[second] <= 'z';
    const bool other_forms = !keyword_only && !small_second;
    // Most words that begin a line are no word of the table, and most lines are more than a word.
    const bool listed = length >= 3 && WORD_TABLE.may_begin(text);
    if (!listed && !other_forms)
        return FORM_NONE;
    size_t word_end = 0;
    while (word_end < length && blank_length(text + word_end, text + length, utf8) == 0)
        word_end++;
    const bool alone = word_end == length;
    if (!listed && !alone)
        return other_forms && is_capitals(text, length, utf8) ? FORM_CAPITALS : FORM_NONE;

    Reader reader(text, length, utf8);
    LineWord word = read_word(reader);
    const int uses = listed ? uses_of(word) : 0;
    if (reader.done()) {
        if ((uses & STANDS_ALONE) && heading_case(word) && word.mark != ',')
            return FORM_KEYWORD;
        if (!other_forms)
            return FORM_NONE;
        if (word.mark == 0 || word.mark == '.') {
            if (decimal_value(word.upper, word.length) > 0)
                return FORM_NUMERAL;
            // A capital L, C, D or M alone is more often a letter than a chapter.
            const int roman = word.all_upper ? roman_value(word.upper, word.length) : 0;
            if (roman > 0 && roman < 200 && (word.length > 1 || roman <= 10))
                return FORM_NUMERAL;
        }
    } else if ((uses & (HEADS | ORDINAL)) && heading_case(word) && word.mark == 0) {
        LineWord second = read_word(reader);
        const bool number_follows = (uses & HEADS) && is_number(second);
        const bool keyword_follows = (uses & ORDINAL) && (uses_of(second) & HEADS)
            && (second.all_upper || second.rest_lower);
        if (number_follows || keyword_follows) {
            if (reader.done())
                return second.mark == ',' ? FORM_NONE : FORM_KEYWORD;
            if (!keyword_only && second.mark != ',' && is_title(reader, second.mark != 0))
                return FORM_TITLED;
            return FORM_NONE;
        }
    }
    return other_forms && is_capitals(text, length, utf8) ? FORM_CAPITALS : FORM_NONE;
}

HeadingFinder::HeadingFinder()
{
    start(false);
}

void HeadingFinder::start(bool utf8)
{
    this->utf8 = utf8;
    previous = PREVIOUS_BLANK;
    blank_run = 0;
    pending_offset = 0;
    pending_in_group = false;
    pending_blanks = 0;
    group_dropped = false;
    group_size = 0;
    group_last = 0;
    headings.clear();
}

void HeadingFinder::finish()
{
    if (previous == PREVIOUS_PENDING) {
        accept(pending_offset, pending_in_group, pending_blanks);
        previous = PREVIOUS_HEADING;
        blank_run = 0;
    }
}

void HeadingFinder::accept(uint32_t offset, bool in_group, int blanks_before)
{
    if (in_group && offset - group_last <= GROUP_GAP && !(group_dropped && blanks_before >= 2)) {
        group_last = offset;
        group_size++;
        if (group_size > LONGEST_GROUP && !group_dropped) {
            headings.pop_back();
            group_dropped = true;
        }
        return;
    }
    headings.push_back(offset);
    group_dropped = false;
    group_size = 1;
    group_last = offset;
}

unsigned char HeadingFinder::last_before(const unsigned char* bytes, uint32_t begin)
{
    uint32_t e = begin;
    while (e > 0 && (is_blank(bytes[e - 1]) || bytes[e - 1] == '\n'))
        e--;
    return e > 0 ? bytes[e - 1] : 0;
}

// Whether a line of text that ends in `last` ended its sentence, so that a keyword heading may follow.
static bool closes_sentence(unsigned char last)
{
    switch (last) {
    case '.': case '!': case '?': case ':': case '"': case '\'': case ')':
    case 0xBB: // » in ISO 8859-1 and the last byte of it in UTF-8
    case 0x9D: // the last byte of ” in UTF-8
    case 0x99: // the last byte of ’ in UTF-8
        return true;
    default:
        return false;
    }
}

void HeadingFinder::look_at(const unsigned char* bytes, uint32_t begin, uint32_t end)
{
    // The common lines are told apart here, in few steps: empty lines, and lines of prose, which
    // begin with a small letter or a mark, or with a capital and a small letter and a first word
    // that cannot be a keyword.
    if (previous != PREVIOUS_PENDING) {
        if (begin == end) {
            const bool after_text = previous == PREVIOUS_SHORT_TEXT || previous == PREVIOUS_LONG_TEXT;
            blank_run = after_text ? 1 : blank_run + 1;
            if (after_text)
                previous = PREVIOUS_BLANK;
            return;
        }
        const unsigned char first = bytes[begin];
        if ((first >= 'a' && first <= 'z') || (first > ' ' && first < '0')) {
            previous = PREVIOUS_SHORT_TEXT;
            return;
        }
        if (end - begin >= 3 && first >= 'A' && first <= 'Z' && bytes[begin + 1] >= 'a' && bytes[begin + 1] <= 'z'
            && !WORD_TABLE.may_begin(bytes + begin)) {
            previous = PREVIOUS_SHORT_TEXT;
            return;
        }
    }
    look_closer(bytes, begin, end);
}

void HeadingFinder::look_closer(const unsigned char* bytes, uint32_t begin, uint32_t end)
{
    uint32_t s = begin;
    while (s < end && is_blank(bytes[s]))
        s++;
    uint32_t e = end;
    while (e > s && is_blank(bytes[e - 1]))
        e--;
    const bool blank = s == e;
    if (previous == PREVIOUS_PENDING) {
        if (blank) {
            accept(pending_offset, pending_in_group, pending_blanks);
            previous = PREVIOUS_HEADING;
            blank_run = 1;
            return;
        }
        previous = PREVIOUS_SHORT_TEXT;
    }
    const bool after_text = previous == PREVIOUS_SHORT_TEXT || previous == PREVIOUS_LONG_TEXT;
    if (blank) {
        blank_run = after_text ? 1 : blank_run + 1;
        if (after_text)
            previous = PREVIOUS_BLANK;
        return;
    }

    // Right after a line of text only a keyword heading can follow, and only after a paragraph that
    // ended its sentence, in a book written a paragraph to a line.
    Form form = FORM_NONE;
    if (!after_text || (previous == PREVIOUS_LONG_TEXT && closes_sentence(last_before(bytes, begin))))
        form = form_of(bytes + s, e - s, utf8, after_text);
    const bool in_group = previous == PREVIOUS_HEADING;
    const int blanks_before = after_text ? 0 : blank_run;

    if (form == FORM_KEYWORD) {
        accept(begin, in_group, blanks_before);
        previous = PREVIOUS_HEADING;
        blank_run = 0;
        return;
    }
    // After a colon comes an example or a list.
    if (form != FORM_NONE && !after_text && last_before(bytes, begin) != ':') {
        pending_offset = begin;
        pending_in_group = in_group;
        pending_blanks = blanks_before;
        previous = PREVIOUS_PENDING;
        blank_run = 0;
        return;
    }
    previous = PREVIOUS_SHORT_TEXT;
}
