#pragma once

#include "text/SearchQuery.h"

#include <cstddef>

// Finds a query in a book's bytes, ISO 8859-1 or UTF-8, as the book is decoded for the page: a place
// matches when the characters from it fold to the query, a run of blanks holding at most one line
// end standing for one blank. It reads the bytes only, a machine word at a time until one may
// begin a match, and holds nothing that grows with the book.
class TextMatcher {
public:
    // The query must be QUERY_OK.
    TextMatcher(const SearchQuery& query, bool utf8);

    // Whether a match begins at byte `at`; if so, `end` is where it ends.
    bool match_at(const unsigned char* bytes, size_t size, size_t at, size_t* end) const;
    // The first match that begins in [from, to); it may end beyond `to`. Returns its start, or
    // NOT_FOUND.
    size_t find(const unsigned char* bytes, size_t size, size_t from, size_t to, size_t* end) const;

    static const size_t NOT_FOUND = static_cast<size_t>(-1);

private:
    // 1 when a match of ASCII bytes alone begins at `at`, 0 when none, -1 when a byte from 0x80 is in
    // the way.
    int match_ascii(const unsigned char* bytes, size_t size, size_t at, size_t* end) const;
    // Passes the blanks at `at`, which must hold one and at most one line end; false when they do not.
    bool skip_blanks(const unsigned char* bytes, size_t size, size_t* at) const;
    bool is_candidate(const unsigned char* bytes, size_t at, size_t to) const;
    // Decodes the character at `at` as the page does; returns its code and sets `used`.
    unsigned long decode(const unsigned char* bytes, size_t size, size_t at, size_t* used) const;
    // The next byte in [at, to) that may begin a match, or `to`.
    size_t next_candidate(const unsigned char* bytes, size_t at, size_t to) const;
    int fold(unsigned long code, unsigned short out[2]) const;

    std::vector<unsigned short> units;
    bool utf8;
    // Bytes that may begin a character whose fold begins with the query's first code.
    bool may_begin[256];
    // Bytes that may come second in a match that begins with an ASCII byte: the ASCII forms of the
    // query's second code, and every byte from 0x80; all when the query has no second code or it is
    // a blank.
    bool may_follow[256];
    // The same for the third byte of a match whose first two bytes are ASCII: the ASCII forms of the
    // query's third code (the blanks for a blank), and every byte from 0x80.
    bool may_come_third[256];
    // How a word is tested for a byte that may begin a match: an ASCII byte equal to `first` once
    // `first_case` is or-ed in (0x20 for a letter, so that both cases are one test), followed by one
    // equal to `second` with `second_case` or-ed in, when `second_checked`; or a byte from 0x80 equal
    // to either of `high`, or any such byte when `any_high`, or none when neither.
    unsigned char first;
    unsigned char first_case;
    unsigned char second;
    unsigned char second_case;
    bool second_checked;
    unsigned char high[2];
    int highs;
    bool any_high;
    // Codes below LATIN_FOLDED folded once here, the fast way for most characters of most books.
    static const unsigned LATIN_FOLDED = 0x180;
    unsigned short latin_folds[LATIN_FOLDED][2];
    unsigned char latin_fold_count[LATIN_FOLDED];
};
