// The search's matcher on any bytes and any query: every match it reports, alone or through a
// search forwards, backwards or of all matches, is a true match by a plain reading of the bytes,
// and the first match it finds is the first there is.
// Input: one byte of flags (bit 0: UTF-8; bits 1-7: where a search begins), one byte of query
// length, the query (UTF-8), then the book.
#include "FuzzSupport.h"

#include "graphics/Unicode.h"
#include "text/BookSearch.h"
#include "text/SearchFold.h"
#include "text/SearchQuery.h"
#include "text/TextMatcher.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The character at `at`, as the page decodes it: a UTF-8 sequence stops at a line feed.
unsigned long decode(const uint8_t* bytes, size_t size, size_t at, bool utf8, size_t* used)
{
    if (!utf8 || bytes[at] < 0xC0) {
        *used = 1;
        return bytes[at];
    }
    int available = static_cast<int>(std::min<size_t>(4, size - at));
    for (int k = 1; k < available; k++) {
        if (bytes[at + k] == '\n') {
            available = k;
            break;
        }
    }
    int length = 0;
    const unsigned long code = util::utf8_decode_code_point(bytes + at, available, &length);
    *used = static_cast<size_t>(length);
    return code;
}

// Whether the characters from `start` fold to `units`, a blank of the query standing for a run of
// one or more blank characters with at most one line feed, the match ending at `end`.
bool true_match(const uint8_t* bytes, size_t size, bool utf8, const std::vector<unsigned short>& units, size_t start, size_t end)
{
    size_t i = start;
    size_t q = 0;
    while (q < units.size()) {
        if (units[q] == search_fold::BLANK) {
            int blanks = 0;
            int feeds = 0;
            while (i < size) {
                size_t used = 0;
                const unsigned long code = decode(bytes, size, i, utf8, &used);
                unsigned short folded[2];
                search_fold::fold(code, folded);
                if (folded[0] != search_fold::BLANK)
                    break;
                feeds += code == '\n';
                blanks++;
                i += used;
            }
            if (blanks == 0 || feeds > 1)
                return false;
            q++;
            continue;
        }
        if (i >= size)
            return false;
        size_t used = 0;
        unsigned short folded[2];
        const int count = search_fold::fold(decode(bytes, size, i, utf8, &used), folded);
        i += used;
        for (int k = 0; k < count && q < units.size(); k++, q++) {
            if (folded[k] != units[q])
                return false;
        }
    }
    return i == end;
}

void require_true(const uint8_t* bytes, size_t size, bool utf8, const std::vector<unsigned short>& units, const BookSearch::Match& match)
{
    fuzz_support::require(match.start < size && match.end <= size && match.start < match.end, "a match lies in the book");
    fuzz_support::require(true_match(bytes, size, utf8, units, match.start, match.end), "a reported match is a true match");
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const bool utf8 = data[0] & 1;
    const size_t query_length = std::min<size_t>(data[1], size - 2);
    const SearchQuery query(std::string(reinterpret_cast<const char*>(data + 2), query_length));
    if (query.kind() != SearchQuery::QUERY_OK)
        return 0;
    const uint8_t* book = data + 2 + query_length;
    const size_t book_size = size - 2 - query_length;
    const TextMatcher matcher(query, utf8);
    const std::vector<unsigned short>& units = query.units();

    // The first match found is the first true one that begins a character.
    size_t end = 0;
    const size_t found = matcher.find(book, book_size, 0, book_size, &end);
    size_t first = TextMatcher::NOT_FOUND;
    for (size_t at = 0; at < book_size && first == TextMatcher::NOT_FOUND; at++) {
        const bool continues = utf8 && book[at] >= 0x80 && book[at] < 0xC0;
        size_t true_end = 0;
        if (!continues && matcher.match_at(book, book_size, at, &true_end) && true_match(book, book_size, utf8, units, at, true_end))
            first = at;
    }
    fuzz_support::require(found == first, "the first match found is the first there is");
    if (found != TextMatcher::NOT_FOUND)
        fuzz_support::require(true_match(book, book_size, utf8, units, found, end), "a found match is true");

    const size_t from = book_size == 0 ? 0 : (data[0] >> 1) * book_size / 128;
    const BookSearch::Direction directions[] = { BookSearch::FORWARD, BookSearch::BACKWARD, BookSearch::ALL };
    for (BookSearch::Direction direction : directions) {
        BookSearch search(matcher, book, book_size, from, direction);
        while (search.run_slice() == BookSearch::RUNNING) {
        }
        if (search.state() != BookSearch::FOUND)
            continue;
        require_true(book, book_size, utf8, units, search.match());
        for (const BookSearch::Match& match : search.matches())
            require_true(book, book_size, utf8, units, match);
    }
    return 0;
}
