/*
 * Parses values in turn from a borrowed string. Each read skips blanks first, then moves pos past
 * the value only when it reads in full.
 */
#include "data/ValueReader.h"

#include <climits>

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

}

ValueReader::ValueReader(const std::string& text)
    : text(text)
    , pos(0)
{
}

bool ValueReader::read_int(int* value)
{
    skip_blanks();
    size_t at = pos;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        at++;
    }
    if (at >= text.size() || !is_digit(text[at]))
        return false;
    // Accumulated as a negative number so that INT_MIN fits as well.
    long long number = 0;
    for (; at < text.size() && is_digit(text[at]); at++) {
        // For "-12", number runs 0, -1, -12 and stays negative. The early stop keeps a long run of
        // digits from overflowing long long.
        number = number * 10 - (text[at] - '0');
        if (number < static_cast<long long>(INT_MIN) - 1)
            return false;
    }
    if (!negative)
        number = -number;
    // Only the positive side can fail here: "2147483648" accumulates to INT_MIN, passes the loop,
    // then negates past INT_MAX.
    if (number < INT_MIN || number > INT_MAX)
        return false;
    *value = static_cast<int>(number);
    pos = at;
    return true;
}

bool ValueReader::read_flag(int* value)
{
    const size_t start = pos;
    int number = 0;
    if (!read_int(&number) || (number != 0 && number != 1)) {
        // read_int moved past a number it accepted, such as 2, that is no flag, so pos goes back.
        pos = start;
        return false;
    }
    *value = number;
    return true;
}

bool ValueReader::read_name(std::string* value)
{
    skip_blanks();
    size_t end = pos;
    while (end < text.size() && !is_blank(text[end]))
        end++;
    if (end == pos)
        return false;
    *value = text.substr(pos, end - pos);
    pos = end;
    return true;
}

bool ValueReader::read_rest(std::string* value)
{
    skip_blanks();
    size_t end = text.size();
    // After skip_blanks, pos is at a non-blank or the end, so end == pos means nothing is left.
    while (end > pos && is_blank(text[end - 1]))
        end--;
    if (end == pos)
        return false;
    *value = text.substr(pos, end - pos);
    pos = text.size();
    return true;
}

bool ValueReader::at_end()
{
    skip_blanks();
    return pos == text.size();
}

void ValueReader::skip_blanks()
{
    while (pos < text.size() && is_blank(text[pos]))
        pos++;
}
