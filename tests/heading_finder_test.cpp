#include "text/HeadingFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Form = HeadingFinder::Form;

Form form(const std::string& line, bool utf8 = true)
{
    return HeadingFinder::form_of(reinterpret_cast<const unsigned char*>(line.data()), line.size(), utf8);
}

// The lines of `book` at which the finder sees headings, fed line by line as the layout does.
std::vector<std::string> headings_in(const std::string& book, bool utf8 = true)
{
    HeadingFinder finder;
    finder.start(utf8);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(book.data());
    size_t begin = 0;
    for (;;) {
        size_t end = book.find('\n', begin);
        finder.line(bytes, static_cast<uint32_t>(begin), static_cast<uint32_t>(end == std::string::npos ? book.size() : end));
        if (end == std::string::npos)
            break;
        begin = end + 1;
    }
    finder.finish();
    std::vector<std::string> found;
    for (uint32_t offset : finder.found())
        found.push_back(book.substr(offset, book.find_first_of("\r\n", offset) - offset));
    return found;
}

TEST(HeadingFinderTest, LinesShapedLikeHeadingsAreFound)
{
    struct Case {
        const char* line;
        Form form;
    };
    const Case cases[] = {
        { "CHAPTER I", HeadingFinder::FORM_KEYWORD },
        { "Chapter 12", HeadingFinder::FORM_KEYWORD },
        { "Chapter 12.", HeadingFinder::FORM_KEYWORD },
        { "Capítulo III", HeadingFinder::FORM_KEYWORD },
        { "CAPÍTULO PRIMERO", HeadingFinder::FORM_KEYWORD },
        { "Capítulo primero", HeadingFinder::FORM_KEYWORD },
        { "Kapitel 3", HeadingFinder::FORM_KEYWORD },
        { "BOOK II", HeadingFinder::FORM_KEYWORD },
        { "PART ONE", HeadingFinder::FORM_KEYWORD },
        { "LIBRO SEGUNDO", HeadingFinder::FORM_KEYWORD },
        { "Parte IV", HeadingFinder::FORM_KEYWORD },
        { "Erster Teil", HeadingFinder::FORM_KEYWORD },
        { "ZWEITES BUCH", HeadingFinder::FORM_KEYWORD },
        { "Primera parte", HeadingFinder::FORM_KEYWORD },
        { "PROLOGUE", HeadingFinder::FORM_KEYWORD },
        { "Epílogo", HeadingFinder::FORM_KEYWORD },
        { "Chapter 2. The Storm", HeadingFinder::FORM_TITLED },
        { "CHAPTER XIV: A LONG NIGHT", HeadingFinder::FORM_TITLED },
        { "Kapitel 7 — Die Heimkehr", HeadingFinder::FORM_TITLED },
        { "Chapter\u00a01.\u00a0GNU/Linux tutorials", HeadingFinder::FORM_TITLED }, // no-break spaces
        { "XIV", HeadingFinder::FORM_NUMERAL },
        { "IV.", HeadingFinder::FORM_NUMERAL },
        { "I", HeadingFinder::FORM_NUMERAL },
        { "12", HeadingFinder::FORM_NUMERAL },
        { "12.", HeadingFinder::FORM_NUMERAL },
        { "THE STORM", HeadingFinder::FORM_CAPITALS },
        { "EL RELOJ DE LA PLAZA", HeadingFinder::FORM_CAPITALS },
        { "DIE RÜCKKEHR", HeadingFinder::FORM_CAPITALS },
        { "THE KEEPER'S YEAR", HeadingFinder::FORM_CAPITALS },
    };
    for (const Case& c : cases)
        EXPECT_EQ(form(c.line), c.form) << c.line;
}

TEST(HeadingFinderTest, OrdinaryLinesThatLookALittleLikeHeadingsAreNot)
{
    const char* const lines[] = {
        "chapter 3",                        // not written as a heading
        "Chapter twelve was the dullest",   // a sentence, not a number
        "Chapter 12 was the dullest",       // no mark between number and words
        "Part of the problem",
        "Book",
        "Chapter",
        "The Book II",
        "Kapitel 3, Absatz 4",
        "IM",                               // not a Roman numeral as written
        "L",                                // a lone capital other than I, V or X
        "12345",
        "OK",                               // too few letters
        "NO!",
        "WHAT THEN?",
        "*** END OF THE BOOK ***",
        "HELLO world",
        "A LINE IN CAPITALS THAT IS FAR TOO LONG TO BE ANY HEADING",
        "I think so.",
        "Xavier came home.",
        "1. Definitions.",
        "CODE     HEADER     DESCRIPTION",  // the heads of a table's columns
    };
    for (const char* line : lines)
        EXPECT_EQ(form(line), HeadingFinder::FORM_NONE) << line;
}

// A zero byte inside a heading word is no letter: the word is compared with the table's words by
// its length and never read past a table word's end (the sanitizer build sees any such read).
TEST(HeadingFinderTest, AZeroByteInsideAWordIsNoHeading)
{
    for (const std::string& line : { std::string("CHAPTER\0A", 9), std::string("Chapter\0\0 1", 11),
             std::string("PART\0\0\0\0\0\0 II", 13), std::string("KAPITEL\0", 8) })
        EXPECT_EQ(form(line), HeadingFinder::FORM_NONE) << line.c_str();
}

TEST(HeadingFinderTest, LatinOneBytesAreReadAsLatinOne)
{
    EXPECT_EQ(form("CAP\xCDTULO PRIMERO", false), HeadingFinder::FORM_KEYWORD);
    EXPECT_EQ(form("Cap\xEDtulo III", false), HeadingFinder::FORM_KEYWORD);
    EXPECT_EQ(form("Chapter\xA0" "12", false), HeadingFinder::FORM_KEYWORD);
    EXPECT_EQ(form("Chapter\xA0" "12", true), HeadingFinder::FORM_NONE) << "a lone A0 byte is no UTF-8 blank";
    EXPECT_EQ(form("DIE R\xDC" "CKKEHR", false), HeadingFinder::FORM_CAPITALS);
    // A small accented letter makes it an ordinary line, in either encoding.
    EXPECT_EQ(form("EL CORAZ\xF3N", false), HeadingFinder::FORM_NONE);
    EXPECT_EQ(form("EL CORAZón", true), HeadingFinder::FORM_NONE);
}

TEST(HeadingFinderTest, NeighbouringLinesDecide)
{
    // A keyword heading after a blank line, or in a book written a paragraph to a line after a
    // paragraph that ended its sentence; not after a line cut mid-sentence or a short line.
    const std::string paragraph(120, 'x');
    EXPECT_EQ(headings_in("Intro.\n\nChapter 1\n" + paragraph + ".\nChapter 2\n" + paragraph + " as told in\nChapter 3.\n"
                  + "The end.\nChapter 4\n"),
        (std::vector<std::string> { "Chapter 1", "Chapter 2" }));
    // Capitals, numerals and titled keywords need a blank line on both sides.
    EXPECT_EQ(headings_in("\nTHE STORM\n\nText.\n\nTHE CALM\nText.\nText.\nXII\n\nText.\n\nXIII\n\nText.\n"),
        (std::vector<std::string> { "THE STORM", "XIII" }));
    EXPECT_EQ(headings_in("Chapter 2. The Storm\nIt rained.\n\nChapter 3. The Calm\n\nIt did not.\n"),
        (std::vector<std::string> { "Chapter 3. The Calm" }));
    // After a colon comes an example or a list, not a heading.
    EXPECT_EQ(headings_in("These operations have the following format:\n\n     USERS OPERATION PERMISSIONS\n\nText.\n"),
        (std::vector<std::string> {}));
    // The last line of the book has only the end after it.
    EXPECT_EQ(headings_in("Text.\n\nTHE END"), (std::vector<std::string> { "THE END" }));
    // Centred headings and CR LF line ends.
    EXPECT_EQ(headings_in("Text.\r\n\r\n      CHAPTER IV\r\n\r\nText.\r\n"),
        (std::vector<std::string> { "      CHAPTER IV" }));
}

TEST(HeadingFinderTest, AHeadingOfSeveralLinesIsOneAndAListOfThemIsNone)
{
    EXPECT_EQ(headings_in("Text.\n\nBOOK I\n\nCHAPTER I\nTHE HARBOUR\n\nIt was cold.\n\nCHAPTER II\n\nIt was warm.\n"),
        (std::vector<std::string> { "BOOK I", "CHAPTER II" }));
    // A table of contents: its entries are too close together to be chapters.
    EXPECT_EQ(headings_in("CONTENTS\n\nCHAPTER I\nCHAPTER II\nCHAPTER III\nCHAPTER IV\n\nText.\n\n"
                          "CHAPTER I\n\nIt began.\n"),
        (std::vector<std::string> { "CHAPTER I" }));
}

TEST(HeadingFinderTest, ABookWithoutHeadingsHasNone)
{
    std::string prose;
    for (int i = 0; i < 50; i++)
        prose += "The sea was calm and the colour of slate. Two ships passed before noon, and the\n"
                 "keeper wrote them down.\n\n";
    EXPECT_TRUE(headings_in(prose).empty());
    EXPECT_TRUE(headings_in("").empty());
}

}
