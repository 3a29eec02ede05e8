#include "states/NameOrder.h"

#include <algorithm>

namespace {

// The base letters of U+00C0 to U+017F, two bytes each: the letter and a blank, or the two letters
// a character is written as in a plain alphabet (Æ as "ae", ß as "ss"); ".." keeps the character
// itself (the multiplication and division signs).
const char FOLDED_LETTERS[] =
    "a a a a a a aec e e e e i i i i d n o o o o o ..o u u u u y thss"
    "a a a a a a aec e e e e i i i i d n o o o o o ..o u u u u y thy "
    "a a a a a a c c c c c c c c d d d d e e e e e e e e e e g g g g "
    "g g g g h h h h i i i i i i i i i i ijijj j k k k l l l l l l l "
    "l l l n n n n n n n n n o o o o o o oeoer r r r r r s s s s s s "
    "s s t t t t t t u u u u u u u u u u u u w w y y y z z z z z z s ";
const unsigned int FIRST_FOLDED = 0xC0;
const unsigned int LAST_FOLDED = 0x17F;

unsigned char byte_at(const std::string& text, size_t i)
{
    return static_cast<unsigned char>(text[i]);
}

// The number of continuation bytes a UTF-8 sequence that starts with `lead` has; -1 when no
// sequence starts with it.
int continuation_count(unsigned char lead)
{
    if (lead < 0x80)
        return 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 2;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 3;
    return -1;
}

bool is_valid_utf8(const std::string& text)
{
    size_t i = 0;
    while (i < text.size()) {
        const int extra = continuation_count(byte_at(text, i));
        if (extra < 0 || text.size() - i <= static_cast<size_t>(extra))
            return false;
        for (int k = 1; k <= extra; k++) {
            if ((byte_at(text, i + k) & 0xC0) != 0x80)
                return false;
        }
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

bool is_digit(unsigned int c)
{
    return c >= '0' && c <= '9';
}

// Reads a name one character at a time as the order sees it: in lower case, without accents, and
// a character that stands for two letters as those two.
class FoldedReader {
public:
    explicit FoldedReader(const std::string& name)
        : name(name)
        , at(0)
        , utf8(is_valid_utf8(name))
        , now(0)
        , pending(0)
    {
        advance();
    }

    // The character read; 0 at the end of the name.
    unsigned int current() const { return now; }

    void advance()
    {
        if (pending != 0) {
            now = pending;
            pending = 0;
        } else if (at >= name.size()) {
            now = 0;
        } else {
            fold(decode());
        }
    }

private:
    unsigned int decode()
    {
        const unsigned char lead = byte_at(name, at++);
        if (!utf8 || lead < 0x80)
            return lead;
        const int extra = continuation_count(lead);
        unsigned int c = lead & (0x3F >> extra);
        for (int k = 0; k < extra; k++)
            c = c << 6 | (byte_at(name, at++) & 0x3F);
        return c;
    }

    void fold(unsigned int c)
    {
        now = c;
        if (c >= 'A' && c <= 'Z') {
            now = c - 'A' + 'a';
        } else if (c >= FIRST_FOLDED && c <= LAST_FOLDED) {
            const char* letters = FOLDED_LETTERS + 2 * (c - FIRST_FOLDED);
            if (letters[0] == '.')
                return;
            now = static_cast<unsigned char>(letters[0]);
            if (letters[1] != ' ')
                pending = static_cast<unsigned char>(letters[1]);
        }
    }

    const std::string& name;
    size_t at;
    bool utf8;
    unsigned int now;
    unsigned int pending;
};

// The digits of the number that starts at the reader, without its leading zeros; the reader ends
// on the character after the number.
std::string read_number(FoldedReader& reader)
{
    while (reader.current() == '0')
        reader.advance();
    std::string digits;
    while (is_digit(reader.current())) {
        digits += static_cast<char>(reader.current());
        reader.advance();
    }
    return digits;
}

// Negative, zero or positive as `a` comes before, together with or after `b`.
int compare_folded(const std::string& a, const std::string& b)
{
    FoldedReader x(a);
    FoldedReader y(b);
    for (;;) {
        if (is_digit(x.current()) && is_digit(y.current())) {
            // The longer number without leading zeros is the larger one.
            const std::string m = read_number(x);
            const std::string n = read_number(y);
            if (m.size() != n.size())
                return m.size() < n.size() ? -1 : 1;
            const int order = m.compare(n);
            if (order != 0)
                return order;
            continue;
        }
        if (x.current() != y.current())
            return x.current() < y.current() ? -1 : 1;
        if (x.current() == 0)
            return 0;
        x.advance();
        y.advance();
    }
}

bool entry_before(const FolderEntry& a, const FolderEntry& b)
{
    if (a.is_directory != b.is_directory)
        return a.is_directory;
    return name_order::before(a.name, b.name);
}

}

namespace name_order {

bool before(const std::string& a, const std::string& b)
{
    const int order = compare_folded(a, b);
    if (order != 0)
        return order < 0;
    return a < b;
}

void sort_names(std::vector<std::string>* names)
{
    std::sort(names->begin(), names->end(), before);
}

void sort_entries(std::vector<FolderEntry>* entries)
{
    std::sort(entries->begin(), entries->end(), entry_before);
}

}
