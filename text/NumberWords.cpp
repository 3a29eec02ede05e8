#include "text/NumberWords.h"

#include "text/HeadingLanguage.h"

#include <string.h>

namespace number_words {

namespace {

// The value a word of `other_ordinals` stands for: after any chapter a number may have.
const int OTHER_PLACE = 1000;

// The forms a number has in every language besides its compounds.
const char* const PLAIN_FORMS = "%u|%U|%t|%T";

// Matches the text of one language against its number patterns, piece by piece.
class Matcher {
public:
    Matcher(const HeadingLanguage& language, const unsigned char* text, int length)
        : language(language)
        , text(text)
        , length(length)
    {
    }

    // The value of the text read by one of the '|'-parted patterns, else 0.
    int value_by(const char* patterns, bool* ordinal) const
    {
        for (const char* p = patterns;; p++) {
            const char* end = heading_languages::choice_end(p);
            int value = 0;
            if (match(p, end, 0, 0, &value)) {
                *ordinal = has_ordinal_piece(p, end);
                return value;
            }
            if (*end == 0)
                return 0;
            p = end;
        }
    }

    int other_ordinal() const
    {
        // One word of value 1, of the scale that puts it after every number.
        const char* words[] = { 0, language.other_ordinals };
        int value = 0;
        return match_piece(words, 1, 2, OTHER_PLACE, true, "", "", 0, 0, &value) ? value : 0;
    }

private:
    static bool has_ordinal_piece(const char* p, const char* end)
    {
        for (; p + 1 < end; p++) {
            if (p[0] == '%' && (p[1] == 'U' || p[1] == 'T'))
                return true;
        }
        return false;
    }

    // Whether text[at, length) matches pattern[p, end), adding to `value` what its pieces stand for.
    bool match(const char* p, const char* end, int at, int value, int* result) const
    {
        if (p == end) {
            *result = value;
            return at == length;
        }
        if (*p != '%' || p + 1 == end) {
            return at < length && text[at] == static_cast<unsigned char>(*p) && match(p + 1, end, at + 1, value, result);
        }
        switch (p[1]) {
        case 'u': return match_piece(language.units, 1, 30, 1, false, p + 2, end, at, value, result);
        case 'U': return match_piece(language.unit_ordinals, 1, 30, 1, true, p + 2, end, at, value, result);
        case 't': return match_piece(language.tens, 1, 11, 10, false, p + 2, end, at, value, result);
        case 'T': return match_piece(language.tens_ordinals, 1, 11, 10, true, p + 2, end, at, value, result);
        default: return false;
        }
    }

    // Tries every word of table[first, count), each form of it and, for an ordinal, each ending,
    // as the next piece of the text; word i stands for i * scale.
    bool match_piece(const char* const* table, int first, int count, int scale, bool ordinal, const char* rest,
        const char* rest_end, int at, int value, int* result) const
    {
        for (int i = first; i < count; i++) {
            if (!table[i])
                continue;
            for (const char* form = table[i];; form++) {
                const char* form_end = heading_languages::choice_end(form);
                const int form_length = static_cast<int>(form_end - form);
                if (form_length <= length - at && memcmp(text + at, form, form_length) == 0) {
                    const int after = at + form_length;
                    const int piece_value = value + i * scale;
                    if (ordinal ? match_ending(rest, rest_end, after, piece_value, result)
                                : match(rest, rest_end, after, piece_value, result))
                        return true;
                }
                if (*form_end == 0)
                    break;
                form = form_end;
            }
        }
        return false;
    }

    bool match_ending(const char* rest, const char* rest_end, int at, int value, int* result) const
    {
        for (const char* ending = language.ordinal_endings;; ending++) {
            const char* ending_end = heading_languages::choice_end(ending);
            const int ending_length = static_cast<int>(ending_end - ending);
            if (ending_length <= length - at && memcmp(text + at, ending, ending_length) == 0
                && match(rest, rest_end, at + ending_length, value, result))
                return true;
            if (*ending_end == 0)
                return false;
            ending = ending_end;
        }
    }

    const HeadingLanguage& language;
    const unsigned char* text;
    int length;
};

}

Number read(const unsigned char* text, int length)
{
    Number number = { 0, false };
    if (length <= 0)
        return number;
    for (int k = 0; k < heading_languages::COUNT; k++) {
        const HeadingLanguage& language = *heading_languages::ALL[k];
        const Matcher matcher(language, text, length);
        number.value = matcher.value_by(PLAIN_FORMS, &number.ordinal);
        if (number.value == 0)
            number.value = matcher.value_by(language.compounds, &number.ordinal);
        if (number.value == 0) {
            number.value = matcher.other_ordinal();
            number.ordinal = true;
        }
        if (number.value > 0)
            return number;
    }
    number.ordinal = false;
    return number;
}

}
