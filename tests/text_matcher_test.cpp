// Finding what was typed in a book's bytes: case, accents, ß, line ends and joints, in ISO 8859-1,
// UTF-8 and UTF-16 (turned into UTF-8 as the book is opened), forwards, backwards and all at once.
#include "text/BookBytes.h"
#include "text/BookSearch.h"
#include "text/SearchQuery.h"
#include "text/TextMatcher.h"
#include "text/Utf16Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The value of a Form appears in the trace messages as a number: 0, 1 or 2.
enum Form { LATIN1, UTF8, UTF16 };

// UTF-8 text written in the form a book comes in.
std::string in_form(const std::string& utf8, Form form)
{
    // Decodes the UTF-8 into code points. The lead byte gives the length (below 0x80 one byte,
    // below 0xE0 two, below 0xF0 three, else four), and the mask keeps its payload bits: for "é"
    // (C3 A9), 0xFF >> 3 gives 0x1F, so 0x03 << 6 | 0x29 = 0xE9.
    std::u32string codes;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; k++)
            code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        codes += code;
        i += length;
    }
    std::string out;
    for (char32_t code : codes) {
        // Only the low byte of each code is kept, which is why the test skips books holding the
        // curly apostrophe in this form.
        if (form == LATIN1)
            out += static_cast<char>(code);
        else if (form == UTF16) {
            // Low byte first, with no byte-order mark.
            out += static_cast<char>(code & 0xFF);
            out += static_cast<char>(code >> 8);
        }
    }
    // UTF-8 books are returned as given, and `out` stays unused for them.
    return form == UTF8 ? utf8 : out;
}

// The bytes the matcher reads for a book: a UTF-16 book is read as the UTF-8 it is turned into.
std::string searched_bytes(const std::string& book, Form form)
{
    if (form != UTF16)
        return book;
    BookBytes converted;
    // The converted bytes are copied into a string so results compare as plain bytes.
    utf16_text::to_utf8(reinterpret_cast<const unsigned char*>(book.data()), book.size(), false, converted);
    return std::string(reinterpret_cast<const char*>(converted.data()), converted.size());
}

// Where the query is first found in the book, as [start, end) of the bytes searched, or "none".
std::string first_match(const std::string& typed, const std::string& book_utf8, Form form)
{
    // The book goes into the chosen form and back through the matcher's view, so the match offsets
    // index the bytes actually searched.
    const std::string bytes = searched_bytes(in_form(book_utf8, form), form);
    const SearchQuery query(typed);
    // The second argument is true exactly when the searched bytes are UTF-8, which holds for
    // UTF-16 books too after conversion.
    const TextMatcher matcher(query, form != LATIN1);
    size_t end = 0;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The whole book is the search range, and `end` receives the end of the match.
    const size_t start = matcher.find(data, bytes.size(), 0, bytes.size(), &end);
    if (start == TextMatcher::NOT_FOUND)
        return "none";
    // The matched bytes are returned rather than offsets, so a failure shows the text.
    return bytes.substr(start, end - start);
}

struct MatchCase {
    const char* what;
    const char* typed;
    const char* book;
    // What the match covers, in UTF-8, or "none".
    const char* found;
};

const MatchCase CASES[] = {
    { "case", "the END", "at The end.", "The end" },
    { "accents in the book", "arbol", "un gran Árbol verde", "Árbol" },
    { "accents typed", "ÁRBOL", "un gran arbol verde", "arbol" },
    { "German umlaut", "madchen", "das Mädchen", "Mädchen" },
    { "sharp s as ss", "strasse", "die Straße hinab", "Straße" },
    { "ss typed as sharp s", "straße", "DIE STRASSE", "STRASSE" },
    { "a match ending inside ß", "stras", "die Straße", "Straß" },
    { "line end", "the old man", "and the old\nman said", "the old\nman" },
    { "CR LF and trailing blanks", "the old man", "and the old  \r\n   man said", "the old  \r\n   man" },
    { "joint of a wrapped paragraph", "a long sentence", "It was a long\nsentence, wrapped.", "a long\nsentence" },
    { "blanks typed run together", "  the   old  ", "the old man", "the old" },
    { "curly apostrophe", "don't", "I don’t know", "don’t" },
    { "nbsp", "le chat", "le\u00a0chat", "le\u00a0chat" },
    { "eñe", "manana", "hasta mañana", "mañana" },
    { "a later candidate", "cat", "cab cap cat", "cat" },
    { "must not match: a blank line between", "the end", "the\n\nend", "none" },
    { "must not match: a letter missing", "arbol", "arbl arb ol", "none" },
    { "must not match: no blank in the book", "the end", "theend", "none" },
    { "must not match: a zero byte", "ab", std::string("a\0b", 3).c_str(), "none" },
};

TEST(TextMatcher, FindsWhatWasTypedIgnoringCaseAccentsAndLineEndsInEveryEncoding)
{
    for (const Form form : { LATIN1, UTF8, UTF16 }) {
        for (const MatchCase& c : CASES) {
            const std::string book = c.book;
            // Curly quotes have no ISO 8859-1 form.
            if (form == LATIN1 && book.find("’") != std::string::npos)
                continue;
            SCOPED_TRACE(std::string(c.what) + " in form " + std::to_string(form));
            const std::string found = first_match(c.typed, book, form);
            // The expected text goes through the same conversion as the book, so one table serves
            // all three forms; "none" is compared as it stands.
            const std::string expected = std::string(c.found) == "none" ? "none" : searched_bytes(in_form(c.found, form), form);
            EXPECT_EQ(found, expected);
        }
    }
}

TEST(TextMatcher, AZeroByteInTheBookIsNoLetter)
{
    const std::string book("a\0b ab", 6);
    const TextMatcher matcher(SearchQuery("ab"), true);
    size_t end = 0;
    // The zero byte keeps the first "a…b" from matching, so the match is the "ab" after the blank,
    // at offset 4.
    EXPECT_EQ(matcher.find(reinterpret_cast<const unsigned char*>(book.data()), book.size(), 0, book.size(), &end), 4u);
}

TEST(SearchQuery, TellsWhatCannotBeSearchedFor)
{
    EXPECT_EQ(SearchQuery("").kind(), SearchQuery::QUERY_EMPTY);
    EXPECT_EQ(SearchQuery("   \t ").kind(), SearchQuery::QUERY_BLANK);
    // Sixty-four characters is the longest query accepted; one more is too long.
    EXPECT_EQ(SearchQuery(std::string(64, 'a')).kind(), SearchQuery::QUERY_OK);
    EXPECT_EQ(SearchQuery(std::string(65, 'a')).kind(), SearchQuery::QUERY_TOO_LONG);
    // Characters are counted, not bytes.
    std::string accented;
    for (int i = 0; i < 64; i++)
        accented += "é";
    EXPECT_EQ(SearchQuery(accented).kind(), SearchQuery::QUERY_OK);
    // Blanks at the ends are dropped, letters are lowered and ß becomes "ss", giving seven units
    // from " Straße ".
    EXPECT_EQ(SearchQuery(" Straße ").units(), (std::vector<unsigned short>{ 's', 't', 'r', 'a', 's', 's', 'e' }));
}

// A book of many words with "needle" at known places, long enough for several slices.
struct NeedleBook {
    std::string bytes;
    std::vector<size_t> needles;

    NeedleBook()
    {
        // Words are added until the book spans at least three slices. "Needle " goes in whenever i
        // % 9000 is 4000, and its offset is taken before it is added, so each entry points at the
        // capital N. Every eleventh word ends a line.
        for (int i = 0; bytes.size() < 3 * BookSearch::SLICE_BYTES; i++) {
            if (i % 9000 == 4000) {
                needles.push_back(bytes.size());
                bytes += "Needle ";
            }
            bytes += i % 11 == 0 ? "word\n" : "word ";
        }
    }
    const unsigned char* data() const { return reinterpret_cast<const unsigned char*>(bytes.data()); }
};

BookSearch::Match run(BookSearch& search, BookSearch::State expected)
{
    int slices = 0;
    // The slice that ends the search is not counted, so `slices` counts only those that returned
    // RUNNING.
    while (search.run_slice() == BookSearch::RUNNING)
        slices++;
    EXPECT_EQ(search.state(), expected);
    EXPECT_LE(slices, 8);
    return search.match();
}

TEST(BookSearch, GoesForwardsAndBackwardsAndOnFromTheOtherEnd)
{
    const NeedleBook book;
    ASSERT_GE(book.needles.size(), 4u);
    const TextMatcher matcher(SearchQuery("needle"), true);
    const size_t second = book.needles[1];
    const size_t last = book.needles.back();
    struct Step {
        size_t from;
        BookSearch::Direction direction;
        size_t found;
        bool wrapped;
    };
    // A match starting exactly at `from` counts when going forwards, and going backwards only a
    // match starting before `from` does. Past the last needle forwards, or at the first one
    // backwards, the search wraps to the other end.
    const Step steps[] = {
        { 0, BookSearch::FORWARD, book.needles[0], false },
        { second, BookSearch::FORWARD, second, false },
        { second + 1, BookSearch::FORWARD, book.needles[2], false },
        { last + 1, BookSearch::FORWARD, book.needles[0], true },
        { second, BookSearch::BACKWARD, book.needles[0], false },
        { second + 1, BookSearch::BACKWARD, second, false },
        { book.needles[0], BookSearch::BACKWARD, last, true },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.from) + (step.direction == BookSearch::FORWARD ? " forward" : " backward"));
        BookSearch search(matcher, book.data(), book.bytes.size(), step.from, step.direction);
        const BookSearch::Match match = run(search, BookSearch::FOUND);
        EXPECT_EQ(match.start, step.found);
        // "needle" is six bytes long.
        EXPECT_EQ(match.end, step.found + 6);
        EXPECT_EQ(search.wrapped(), step.wrapped);
    }
    const TextMatcher haystack(SearchQuery("haystack"), true);
    BookSearch missing(haystack, book.data(), book.bytes.size(), 1000, BookSearch::FORWARD);
    run(missing, BookSearch::NOT_FOUND);
    // A search that finds nothing has covered every byte, even when it starts at 1000.
    EXPECT_EQ(missing.searched(), book.bytes.size());
}

TEST(BookSearch, GathersEveryMatchUpToTheMost)
{
    const NeedleBook book;
    const TextMatcher needle(SearchQuery("needle"), true);
    BookSearch needles(needle, book.data(), book.bytes.size(), 0, BookSearch::ALL);
    run(needles, BookSearch::FOUND);
    std::vector<size_t> starts;
    for (const BookSearch::Match& match : needles.matches())
        starts.push_back(match.start);
    // Searching with ALL from 0 lists every needle, in order.
    EXPECT_EQ(starts, book.needles);

    // Matches do not overlap, and the list stops at the most.
    const std::string many(3000, 'a');
    const TextMatcher pair(SearchQuery("aa"), true);
    BookSearch pairs(pair, reinterpret_cast<const unsigned char*>(many.data()), many.size(), 0, BookSearch::ALL);
    run(pairs, BookSearch::FOUND);
    // Three thousand 'a's hold 1500 non-overlapping "aa", more than the list keeps; entry 999
    // starting at 1998, two bytes per match, shows that the matches do not overlap.
    ASSERT_EQ(pairs.matches().size(), BookSearch::MAX_MATCHES);
    EXPECT_EQ(pairs.matches()[999].start, 1998u);
}

}
