// Which books count as wrapped, at which width, and which of their lines go on in the next one.

#include "text/WrapRule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Views the string's bytes as unsigned for the wrap_rule calls. The pointer is valid only while s
// lives and is unchanged.
const unsigned char* bytes_of(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Paragraphs of varied words, `words` to `words` + 22 words long; `accent` puts a two-byte UTF-8
// letter in every word.
std::vector<std::string> paragraphs(int count, int words, bool accent = false)
{
    // Eighteen words are used in turn across all paragraphs, so the lines vary in length.
    static const char* const pool[] = { "the", "keeper", "climbed", "stairs", "of", "a", "lighthouse", "at",
        "dusk", "and", "lit", "lamp", "while", "sea", "rolled", "grey", "against", "rocks" };
    std::vector<std::string> out;
    int k = 0;
    for (int p = 0; p < count; p++) {
        std::string text;
        // The % binds before the +, so each paragraph gets 0 to 22 extra words. For example,
        // paragraph 4 has words + 28 % 23 = words + 5.
        const int length = words + p * 7 % 23;
        for (int w = 0; w < length; w++) {
            if (w > 0)
                text += ' ';
            text += pool[k++ % 18];
            if (accent)
                text += "\xC3\xA9";
        }
        out.push_back(text);
    }
    return out;
}

// Greedy wrapping at `width` characters (UTF-8 letters counted once), as fold -s does.
std::string wrap(const std::vector<std::string>& paragraphs, int width, const std::string& end_of_line = "\n")
{
    std::string out;
    for (const std::string& p : paragraphs) {
        std::string line;
        int length = 0;
        size_t at = 0;
        while (at < p.size()) {
            size_t space = p.find(' ', at);
            if (space == std::string::npos)
                space = p.size();
            const std::string word = p.substr(at, space - at);
            int chars = 0;
            // Counts the bytes that are not UTF-8 continuation bytes, so an e acute adds one.
            for (unsigned char c : word)
                chars += (c & 0xC0) != 0x80;
            // The word moves to a new line when the blank plus the word would pass width. A word
            // longer than width still gets a line of its own.
            if (length > 0 && length + 1 + chars > width) {
                out += line + end_of_line;
                line.clear();
                length = 0;
            }
            line += (length > 0 ? " " : "") + word;
            length += (length > 0 ? 1 : 0) + chars;
            at = space + 1;
        }
        // A paragraph ends with its last line and then an empty line.
        out += line + end_of_line + end_of_line;
    }
    return out;
}

// Puts each paragraph on one line followed by an empty line, the way an unwrapped book looks.
std::string one_per_line(const std::vector<std::string>& paragraphs)
{
    std::string out;
    for (const std::string& p : paragraphs)
        out += p + "\n\n";
    return out;
}

int width_of(const std::string& book, bool utf8 = false)
{
    // A width of 0 means the book is not taken as wrapped.
    return wrap_rule::find_wrapping(bytes_of(book), book.size(), utf8).width;
}

TEST(WrapRule, FindsTheWidthOfWrappedBooksOnly)
{
    const std::vector<std::string> prose = paragraphs(40, 60);
    const int at_72 = width_of(wrap(prose, 72));
    // The width found may lie up to six characters under the wrapping width, because greedy lines
    // seldom fill it.
    EXPECT_GE(at_72, 66);
    EXPECT_LE(at_72, 72);
    const int at_40 = width_of(wrap(prose, 40));
    EXPECT_GE(at_40, 35);
    EXPECT_LE(at_40, 40);
    EXPECT_EQ(width_of(wrap(prose, 72, "\r\n")), at_72) << "CR LF ends count as LF";
    EXPECT_EQ(width_of(one_per_line(prose)), 0) << "a paragraph a line";
    EXPECT_EQ(width_of(one_per_line(paragraphs(200, 8))), 0) << "short lines of varied length, as verse";
    EXPECT_EQ(width_of(wrap(paragraphs(2, 40), 72)), 0) << "too few long lines to tell";
    EXPECT_EQ(width_of(""), 0);
    // Lines of 20 to 29 characters lie in the band of the narrowest width, 30: never a width below it.
    const int at_27 = width_of(wrap(prose, 27));
    // Lines of 20 to 29 characters may yield no width at all, but never a width under MIN_WIDTH.
    EXPECT_TRUE(at_27 == 0 || at_27 >= wrap_rule::MIN_WIDTH) << at_27;
    EXPECT_FALSE(wrap_rule::find_wrapping(bytes_of(wrap(prose, 72)), wrap(prose, 72).size(), false).blank_ends);
    std::string blank_ended = wrap(prose, 72);
    // Inserts a blank before each newline inside a paragraph, meaning a newline with no other
    // newline on either side. After an insert, the newline sits at at + 1, so the search resumes
    // at at + 2.
    for (size_t at = blank_ended.find("\n"); at != std::string::npos; at = blank_ended.find("\n", at + 2)) {
        if (at > 0 && blank_ended[at - 1] != '\n' && at + 1 < blank_ended.size() && blank_ended[at + 1] != '\n')
            blank_ended.insert(at, " ");
    }
    EXPECT_TRUE(wrap_rule::find_wrapping(bytes_of(blank_ended), blank_ended.size(), false).blank_ends)
        << "the lines that go on end with the blank they were broken at, as fold -s leaves them";

    // Each word carries a two-byte e acute, so counting bytes instead of letters would put the
    // width well above 72.
    const std::string accented = wrap(paragraphs(40, 60, true), 72);
    const int in_characters = width_of(accented, true);
    EXPECT_GE(in_characters, 66);
    EXPECT_LE(in_characters, 72) << "UTF-8 letters count once";
}

TEST(WrapRule, LooksAtStretchesSpreadOverALongBook)
{
    // A long book whose first 300 KB are one paragraph a line and whose rest is wrapped: the
    // stretches from the rest outnumber those of the start.
    std::string book = one_per_line(paragraphs(1200, 40));
    // Makes sure the unwrapped start really exceeds 200 KB before the checks rely on it.
    ASSERT_GT(book.size(), 200000u);
    const std::string wrapped = wrap(paragraphs(6000, 60), 72);
    EXPECT_GT(width_of(book + wrapped), 0);
    // Here only 100 KB of wrapped text come before three copies of the unwrapped book, so the
    // unwrapped stretches outnumber the wrapped ones.
    EXPECT_EQ(width_of(wrapped.substr(0, 100000) + book + book + book), 0);
}

wrap_rule::LineShape shape(const std::string& line, bool utf8 = false)
{
    // Measures the whole string as one line, from offset 0.
    return wrap_rule::shape_of(bytes_of(line), 0, line.size(), utf8);
}

TEST(WrapRule, MeasuresALineWithoutItsClosingBlanks)
{
    struct Case {
        const char* line;
        bool utf8;
        int length;
        int indent;
        int first_word;
        bool label;
        bool sentence_end;
        bool framed;
        bool blank_end;
    };
    // The cases show these rules. Trailing blanks and CR are not counted, and a tab counts one
    // toward the indent. first_word includes trailing punctuation such as a label's colon. A
    // closing quote or guillemet after the mark still ends a sentence, and a closing colon counts
    // as a sentence end too.
    const std::vector<Case> cases = {
        { "", false, 0, 0, 0, false, false, false, false },
        { "   \t\r", false, 0, 4, 0, false, false, false, false },
        { "two words \r", false, 9, 0, 3, false, false, false, true },
        { "  He left.", false, 10, 2, 2, false, true, false, false },
        { "Done!\" ", false, 6, 0, 6, false, true, false, true },
        { "HAMLET: Words", false, 13, 0, 7, true, false, false, false },
        { "caf\xC3\xA9 \xC2\xBFqu\xC3\xA9?\xC2\xBB", true, 11, 0, 4, false, true, false, false },
        { "caf\xE9 \xBBqu\xE9?\xBB", false, 11, 0, 4, false, true, false, false },
        { "a list:", false, 7, 0, 1, false, true, false, false },
        { "  *  6. Disclaimer  *  ", false, 21, 2, 1, false, false, true, true },
        { "----------", false, 10, 0, 10, false, false, true, false },
        { "- Yes, she said.", false, 16, 0, 1, false, true, false, false },
    };
    for (const Case& c : cases) {
        const wrap_rule::LineShape s = shape(c.line, c.utf8);
        EXPECT_EQ(s.length, c.length) << c.line;
        EXPECT_EQ(s.indent, c.indent) << c.line;
        EXPECT_EQ(s.first_word, c.first_word) << c.line;
        EXPECT_EQ(s.label, c.label) << c.line;
        EXPECT_EQ(s.sentence_end, c.sentence_end) << c.line;
        EXPECT_EQ(s.framed, c.framed) << c.line;
        EXPECT_EQ(s.blank_end, c.blank_end) << c.line;
    }
    // trimmed_end gives the end offset after dropping the trailing blank, tab and CR, so ab ends
    // at 2.
    EXPECT_EQ(wrap_rule::trimmed_end(bytes_of("ab \t\r"), 0, 5), 2u);
}

TEST(WrapRule, EndsParagraphsAtEmptyIndentedAndShortLines)
{
    const std::string full = std::string(66, 'a') + " word"; // 71 characters
    const wrap_rule::Wrapping at_72 = { 72, false };
    const wrap_rule::Wrapping not_wrapped = { 0, false };
    struct Case {
        const char* what;
        std::string line;
        std::string next;
        bool goes_on;
    };
    // At width 72, a line of 53 characters ends its paragraph and one of 54 goes on. A
    // 61-character sentence followed by a 4-letter word ends. A 65-character one, or a 9-letter
    // next word, goes on.
    const std::vector<Case> cases = {
        { "a long line", full, "next words", true },
        { "an empty next line", full, "", false },
        { "after an empty line", "", "next words", false },
        { "a next line that begins with blanks", full, "  next words", false },
        { "an indented block goes on", "  " + full, "  next words", true },
        { "an indented first line goes on", "   " + full, "next words", true },
        { "a line a quarter short", std::string(51, 'a') + " b", "next words", false },
        { "just long enough", std::string(51, 'a') + " bc", "next words", true },
        { "a sentence with room for the next word", std::string(58, 'a') + " b.", "Next words", false },
        { "a sentence with no room", std::string(62, 'a') + " b.", "Next words", true },
        { "a sentence without room to spare", std::string(58, 'a') + " b.", "Nextwords here", true },
        { "a label after a sentence", full + ".", "X: does this", false },
        { "a colon inside a paragraph", full, "X: does this", true },
        { "a frame", "*" + full + " *", "* " + full + " *", false },
        { "a rule after a line", full, std::string(72, '-'), false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrap_rule::continues(shape(c.line), shape(c.next), at_72), c.goes_on) << c.what;
    // With a width of 0, no line goes on.
    EXPECT_FALSE(wrap_rule::continues(shape(full), shape("next"), not_wrapped)) << "a book that is not wrapped";

    // A book whose lines that go on keep the blank they were broken at: a line without one ends.
    const wrap_rule::Wrapping blank_ends = { 72, true };
    // A trailing blank, with or without a CR after it, marks a line that goes on.
    EXPECT_TRUE(wrap_rule::continues(shape(full + " "), shape("next words"), blank_ends));
    EXPECT_TRUE(wrap_rule::continues(shape(full + " \r"), shape("next words"), blank_ends));
    // Without the blank, the same line ends, however long it is.
    EXPECT_FALSE(wrap_rule::continues(shape(full), shape("next words"), blank_ends));
}

}
