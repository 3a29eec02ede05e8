/*
 * Checks the encoding guesser on bytes in memory and on the start of files, then the UTF-16 to
 * UTF-8 conversion. In these cases a byte order mark decides the result. Otherwise, text that is
 * valid UTF-8 throughout is UTF-8, and anything else, empty and pure ASCII text included, is
 * Latin-1. The cut flag says the bytes are a sample of something longer, so a sequence cut by
 * their end is treated differently.
 */
#include "graphics/Encoding.h"
#include "graphics/EncodingGuess.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"
#include "text/BookBytes.h"
#include "text/Utf16Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const unsigned char* bytes_of(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

int guess(const std::string& s, bool cut = false)
{
    // cut defaults to false, meaning the bytes are the whole text.
    return encoding_guess::of_bytes(bytes_of(s), s.size(), cut);
}

TEST(EncodingGuess, FindsTheEncodingOfEachKindOfText)
{
    struct Case {
        const char* what;
        std::string bytes;
        int found;
    };
    const std::vector<Case> cases = {
        { "ascii", "Plain words, nothing more.\n", ENCODING_LATIN1 },
        { "empty", "", ENCODING_LATIN1 },
        { "latin-1", "K\xF6nigin sa\xDF am Fenster.\n", ENCODING_LATIN1 },
        { "utf-8 without a mark", "K\xC3\xB6nigin sa\xC3\x9F am Fenster.\n", ENCODING_UTF8 },
        { "utf-8 with a mark", "\xEF\xBB\xBFK\xC3\xB6nigin\n", ENCODING_UTF8 },
        { "a mark and only ascii", "\xEF\xBB\xBFplain\n", ENCODING_UTF8 },
        { "utf-16 le with its mark", std::string("\xFF\xFEK\0\xF6\0", 6), ENCODING_UTF16LE },
        { "utf-16 be with its mark", std::string("\xFE\xFF\0K\0\xF6", 6), ENCODING_UTF16BE },
        // C2 AB is a valid UTF-8 «, but the E9 further on is not UTF-8.
        { "latin-1 that starts as valid utf-8", "\xC2\xAB Hola \xBB, dijo. Caf\xE9.\n", ENCODING_LATIN1 },
        { "a sequence cut by the end of a whole text", "caf\xC3", ENCODING_LATIN1 },
        { "an overlong form", "\xC0\xAF and \xC3\xA9", ENCODING_LATIN1 },
        { "a surrogate", "\xED\xA0\x80 and \xC3\xA9", ENCODING_LATIN1 },
        { "beyond U+10FFFF", "\xF4\x90\x80\x80", ENCODING_LATIN1 },
        { "four bytes", "\xF0\x9F\x98\x80", ENCODING_UTF8 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(guess(c.bytes), c.found) << c.what;
}

TEST(EncodingGuess, ASequenceCutByTheEndOfASampleStillCounts)
{
    // The cut tail is not held against UTF-8 only in the first case, which has a whole sequence
    // before it. The second has only ASCII besides the tail, and in the third the sequence breaks
    // before the end.
    EXPECT_EQ(guess("caf\xC3\xA9 caf\xC3", true), ENCODING_UTF8);
    EXPECT_EQ(guess("caf\xE2\x82", true), ENCODING_LATIN1) << "only a sequence that began well is cut";
    EXPECT_EQ(guess("caf\xE2\x41", true), ENCODING_LATIN1);
}

TEST(EncodingGuess, ReadsOnlyTheStartOfAFile)
{
    TempDir dir;
    // Valid UTF-8 for the whole sample, its last sequence cut by the sample's end, and a Latin-1
    // byte beyond it that is never read.
    std::string book = "caf\xC3\xA9 ";
    // "caf\xC3\xA9 " is 6 bytes, so the padding leaves the E2 as the sample's last byte, with 82
    // AC and the E9 outside the sample.
    book += std::string(encoding_guess::SAMPLE_BYTES - 1 - book.size(), 'a');
    book += "\xE2\x82\xAC caf\xE9";
    test_files::write_file(dir.file("long.txt"), book);
    EXPECT_EQ(encoding_guess::of_file(dir.file("long.txt")), ENCODING_UTF8);

    // A file shorter than the sample is read whole, so its E9 makes it Latin-1.
    test_files::write_file(dir.file("short.txt"), "caf\xC3\xA9 caf\xE9");
    EXPECT_EQ(encoding_guess::of_file(dir.file("short.txt")), ENCODING_LATIN1);
    test_files::write_file(dir.file("mark.txt"), std::string("\xFE\xFF\0a", 4));
    EXPECT_EQ(encoding_guess::of_file(dir.file("mark.txt")), ENCODING_UTF16BE);
    // A file that cannot be read is guessed as Latin-1.
    EXPECT_EQ(encoding_guess::of_file(dir.file("missing.txt")), ENCODING_LATIN1);
}

std::string utf8_of(const std::string& utf16, bool big_endian)
{
    BookBytes out;
    utf16_text::to_utf8(bytes_of(utf16), utf16.size(), big_endian, out);
    return std::string(reinterpret_cast<const char*>(out.data()), out.size());
}

TEST(Utf16Text, BecomesUtf8WithoutItsMark)
{
    // "Kö€" then U+1F600 as a surrogate pair, a line feed, a lone low surrogate, an odd last byte.
    const std::string le("\xFF\xFEK\0\xF6\0\xAC\x20\x3D\xD8\x00\xDE\n\0\x00\xDCZ", 17);
    // Both unpaired surrogates become U+FFFD (EF BF BD), and the odd last byte adds nothing.
    const std::string utf8 = "K\xC3\xB6\xE2\x82\xAC\xF0\x9F\x98\x80\n\xEF\xBF\xBD";
    EXPECT_EQ(utf8_of(le, false), utf8);
    std::string be = le;
    // Swapping each pair turns the little-endian text, mark included, into big-endian, while the
    // odd last byte stays put.
    for (size_t i = 0; i + 1 < be.size(); i += 2)
        std::swap(be[i], be[i + 1]);
    EXPECT_EQ(utf8_of(be, true), utf8);
    EXPECT_EQ(utf8_of(std::string("\x3D\xD8", 2), false), "\xEF\xBF\xBD") << "a high surrogate at the end";
    EXPECT_EQ(utf8_of("", false), "");
    EXPECT_EQ(utf8_of(std::string("a\0", 2), false), "a") << "without a mark the first unit is text";
}

}
