#include "text/HeadingFinder.h"
#include "text/HeadingLine.h"
#include "text/NumberWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

HeadingLine shape(const std::string& line, bool utf8 = true)
{
    return HeadingLine::of(reinterpret_cast<const unsigned char*>(line.data()), line.size(), utf8);
}

// The headings the finder sees in `book`, fed line by line as the layout does: each title as the
// list shows it, a part's with "# " before it.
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
    for (const Heading& heading : finder.found())
        found.push_back((heading.part ? "# " : "") + heading.title);
    return found;
}

const std::string PROSE = "The sea was calm and the colour of slate. Two ships passed before noon, and\n"
                          "the keeper wrote them down in the book he kept for the purpose.\n\n";
// A short chapter's text: chapters closer together than a few paragraphs are a table of contents.
const std::string CHAPTER = PROSE + PROSE + PROSE + PROSE + PROSE;

TEST(HeadingLineTest, LinesShapedLikeHeadingsAreFound)
{
    struct Case {
        const char* line;
        HeadingLine::Form form;
        bool part;
    };
    const Case cases[] = {
        { "CHAPTER I", HeadingLine::KEYWORD, false },
        { "Chapter 12.", HeadingLine::KEYWORD, false },
        { "Chapter the Twenty-first", HeadingLine::KEYWORD, false },
        { "Chapter Ninety-Nine", HeadingLine::KEYWORD, false },
        { "CAPÍTULO PRIMERO", HeadingLine::KEYWORD, false },
        { "Capítulo vigésimo tercero", HeadingLine::KEYWORD, false },
        { "Capítulo treinta y uno", HeadingLine::KEYWORD, false },
        { "Kapitel 3", HeadingLine::KEYWORD, false },
        { "Elftes Kapitel.", HeadingLine::KEYWORD, false },
        { "Zwölftes Kapitel", HeadingLine::KEYWORD, false },
        { "Dreiundzwanzigstes Kapitel", HeadingLine::KEYWORD, false },
        { "Chapitre premier", HeadingLine::KEYWORD, false },
        { "Chapitre vingt et un", HeadingLine::KEYWORD, false },
        { "CHAPITRE QUATRE-VINGT-DIX-NEUVIÈME", HeadingLine::KEYWORD, false },
        { "Capitolo XII", HeadingLine::KEYWORD, false },
        { "Capitolo ventitreesimo", HeadingLine::KEYWORD, false },
        { "PROLOGUE", HeadingLine::KEYWORD, false },
        { "Epílogo", HeadingLine::KEYWORD, false },
        { "BOOK II", HeadingLine::KEYWORD, true },
        { "Book the First", HeadingLine::KEYWORD, true },
        { "PART ONE", HeadingLine::KEYWORD, true },
        { "Part II", HeadingLine::KEYWORD, true },
        { "Primera parte", HeadingLine::KEYWORD, true },
        { "LIBRO SEGUNDO", HeadingLine::KEYWORD, true },
        { "Erster Teil", HeadingLine::KEYWORD, true },
        { "ZWEITES BUCH", HeadingLine::KEYWORD, true },
        { "Livre deuxième", HeadingLine::KEYWORD, true },
        { "Deuxième partie", HeadingLine::KEYWORD, true },
        { "Libro primo", HeadingLine::KEYWORD, true },
        { "Chapter 2. The Storm", HeadingLine::TITLED, false },
        { "CHAPTER XIV: A LONG NIGHT", HeadingLine::TITLED, false },
        { "Kapitel 7 — Die Heimkehr", HeadingLine::TITLED, false },
        { "Erstes Kapitel. Die Reise", HeadingLine::TITLED, false },
        { "Capítulo primero. Que trata de la condición", HeadingLine::TITLED, false },
        { "Chapter\u00a01.\u00a0GNU/Linux tutorials", HeadingLine::TITLED, false }, // no-break spaces
        { "XIV", HeadingLine::NUMERAL, false },
        { "IV.", HeadingLine::NUMERAL, false },
        { "I", HeadingLine::NUMERAL, false },
        { "12.", HeadingLine::NUMERAL, false },
        { "THE STORM", HeadingLine::CAPITALS, false },
        { "DIE RÜCKKEHR", HeadingLine::CAPITALS, false },
        { "THE KEEPER'S YEAR", HeadingLine::CAPITALS, false },
        { "CHAPTER IV OF WHAT HAPPENED TO OUR", HeadingLine::ENTRY, false },
        { "CHAPTER", HeadingLine::ENTRY, false },
    };
    for (const Case& c : cases) {
        const HeadingLine found = shape(c.line);
        EXPECT_EQ(found.form, c.form) << c.line;
        EXPECT_EQ(found.part, c.part) << c.line;
    }
}

TEST(HeadingLineTest, OrdinaryLinesThatLookALittleLikeHeadingsAreNot)
{
    const char* const lines[] = {
        "chapter 3",                        // not written as a heading
        "Chapter twelve was the dullest",   // a sentence, not a number
        "Chapter 12 was the dullest",       // no mark between number and words
        "Part of the problem",
        "Second Book of Kings",
        "Book",
        "The Book II",
        "Kapitel 3, Absatz 4",
        "Erste Liebe",                      // an ordinal, but no heading word after it
        "Sie sagte es ihm.",
        "Cuando llegó la noche",
        "Tres tristes tigres",
        "IM",                               // not a Roman numeral as written
        "L",                                // a lone capital other than I, V or X
        "12345",
        "OK",                               // too few letters
        "NO!",
        "*** END OF THE BOOK ***",
        "HELLO world",
        "A LINE IN CAPITALS THAT IS FAR TOO LONG TO BE ANY HEADING",
        "I think so.",
        "1. Definitions.",
        "CODE     HEADER     DESCRIPTION",  // the heads of a table's columns
    };
    for (const char* line : lines)
        EXPECT_EQ(shape(line).form, HeadingLine::NONE) << line;
}

// A zero byte inside a heading word is no letter: the word is compared with the table's words by
// its length and never read past a table word's end (the sanitizer build sees any such read).
TEST(HeadingLineTest, AZeroByteInsideAWordIsNoHeading)
{
    for (const std::string& line : { std::string("CHAPTER\0A", 9), std::string("Chapter\0\0 1", 11),
             std::string("PART\0\0\0\0\0\0 II", 13), std::string("KAPITEL\0", 8) })
        EXPECT_EQ(shape(line).form, HeadingLine::NONE) << line.c_str();
}

TEST(HeadingLineTest, LatinOneBytesAreReadAsLatinOne)
{
    EXPECT_EQ(shape("CAP\xCDTULO PRIMERO", false).form, HeadingLine::KEYWORD);
    EXPECT_EQ(shape("Zw\xF6lftes Kapitel", false).form, HeadingLine::KEYWORD);
    EXPECT_EQ(shape("Chapter\xA0" "12", false).form, HeadingLine::KEYWORD);
    EXPECT_EQ(shape("Chapter\xA0" "12", true).form, HeadingLine::NONE) << "a lone A0 byte is no UTF-8 blank";
    EXPECT_EQ(shape("DIE R\xDC" "CKKEHR", false).form, HeadingLine::CAPITALS);
    // A small accented letter makes it an ordinary line, in either encoding.
    EXPECT_EQ(shape("EL CORAZ\xF3N", false).form, HeadingLine::NONE);
    EXPECT_EQ(shape("EL CORAZón", true).form, HeadingLine::NONE);
}

TEST(NumberWordsTest, NumbersUpToAHundredInEachLanguage)
{
    struct Case {
        const char* words; // in capitals of ISO 8859-1
        int value;
        bool ordinal;
    };
    const Case cases[] = {
        { "SEVEN", 7, false }, { "TWENTY-ONE", 21, false }, { "NINETY NINE", 99, false },
        { "ONE HUNDRED", 100, false }, { "TWELFTH", 12, true }, { "TWENTY-FIRST", 21, true },
        { "HUNDREDTH", 100, true }, { "LAST", 1000, true },
        { "UNO", 1, false }, { "VEINTITR\xC9S", 23, false }, { "TREINTA Y UNO", 31, false }, { "CIEN", 100, false },
        { "PRIMERO", 1, true }, { "TERCER", 3, true }, { "UND\xC9" "CIMO", 11, true }, { "D\xC9" "CIMO TERCERO", 13, true },
        { "VIG\xC9SIMO TERCERO", 23, true }, { "VIGESIMOTERCERA", 23, true }, { "NONAG\xC9SIMO NOVENO", 99, true },
        { "CENT\xC9SIMO", 100, true },
        { "ZW\xD6LF", 12, false }, { "EINUNDZWANZIG", 21, false }, { "HUNDERT", 100, false }, { "ELFTES", 11, true },
        { "ERSTER", 1, true }, { "DREIUNDZWANZIGSTES", 23, true }, { "NEUNUNDNEUNZIGSTE", 99, true },
        { "DIX-SEPT", 17, false }, { "VINGT ET UN", 21, false }, { "SOIXANTE-DIX-SEPT", 77, false },
        { "QUATRE-VINGT-ONZE", 91, false }, { "PREMIER", 1, true }, { "VINGT ET UNI\xC8ME", 21, true },
        { "QUATRE-VINGT-DIX-NEUVI\xC8ME", 99, true }, { "CENTI\xC8ME", 100, true },
        { "VENTUNO", 21, false }, { "VENTOTTO", 28, false }, { "CENTO", 100, false }, { "PRIMO", 1, true },
        { "VENTITREESIMO", 23, true }, { "VENTUNESIMA", 21, true }, { "NOVANTANOVESIMO", 99, true },
    };
    for (const Case& c : cases) {
        const std::string words = c.words;
        const number_words::Number number
            = number_words::read(reinterpret_cast<const unsigned char*>(words.data()), static_cast<int>(words.size()));
        EXPECT_EQ(number.value, c.value) << c.words;
        EXPECT_EQ(number.ordinal, c.ordinal) << c.words;
    }
    for (const char* word : { "WAS", "TWENTY-", "TWENTYONE", "ONE TWO", "VEINTE Y", "UNDUND", "" }) {
        const std::string words = word;
        EXPECT_EQ(number_words::read(reinterpret_cast<const unsigned char*>(words.data()), static_cast<int>(words.size())).value, 0)
            << word;
    }
}

// Whole headings in their surroundings: the table's books, each with what the list shows of it.
TEST(HeadingFinderTest, HeadingsOfOneToFourLines)
{
    struct Case {
        std::string book;
        std::vector<std::string> found;
    };
    const std::vector<Case> cases = {
        { "Text.\n\nCHAPTER I\n\n" + PROSE, { "CHAPTER I" } },
        // A title wrapped onto a second line.
        { PROSE + "Capítulo primero. Que trata de la condición y ejercicio del famoso hidalgo\n"
                  "don Quijote de la Mancha\n\nEn un lugar de la Mancha, de cuyo nombre no quiero acordarme.\n",
            { "Capítulo primero. Que trata de la condición y ejercicio del famoso hidalgo don Quijote de la Mancha" } },
        { PROSE + "Chapter 61. How a Gardener May Get Rid of the Dormice that Eat His\nPeaches\n\n" + PROSE,
            { "Chapter 61. How a Gardener May Get Rid of the Dormice that Eat His Peaches" } },
        // The heading word on its own line, the title in capitals on the three after it.
        { PROSE + "CHAPTER VIII.\nOF THE GOOD FORTUNE WHICH THE VALIANT DON QUIXOTE HAD IN THE TERRIBLE\n"
                  "AND UNDREAMT-OF ADVENTURE OF THE WINDMILLS, WITH OTHER OCCURRENCES\nWORTHY TO BE FITLY RECORDED\n\n" + PROSE,
            { "CHAPTER VIII. OF THE GOOD FORTUNE WHICH THE VALIANT DON QUIXOTE HAD IN THE TERRIBLE AND UNDREAMT-OF "
              "ADVENTURE OF THE WINDMILLS, WITH OTHER OCCURRENCES WORTHY TO BE FITLY RECORDED" } },
        // A number alone, its title after a blank line; a heading and its title in a group.
        { PROSE + "I\n\nMarseille.--L'arrivée.\n\n\n" + PROSE + "II\n\nLe père et le fils.\n\n" + PROSE,
            { "I Marseille.--L'arrivée.", "II Le père et le fils." } },
        { PROSE + "CHAPTER I\n\nTHE HARBOUR\n\n" + PROSE, { "CHAPTER I THE HARBOUR" } },
        { "Elftes Kapitel.\n\n" + CHAPTER + "Zwölftes Kapitel.\n\n" + CHAPTER, { "Elftes Kapitel.", "Zwölftes Kapitel." } },
        // Parts head the chapters after them, whether a blank line or text stands between.
        { "Primera parte\n\nCapítulo primero\n\n" + CHAPTER + "Capítulo II\n\n" + CHAPTER + "Segunda parte\n\n" + PROSE
                + "Capítulo III\n\n" + CHAPTER,
            { "# Primera parte", "Capítulo primero", "Capítulo II", "# Segunda parte", "Capítulo III" } },
        { "Text.\n\nBOOK I\n\nCHAPTER I\nTHE HARBOUR\n\n" + CHAPTER + "CHAPTER II\n\nIt was warm.\n",
            { "# BOOK I", "CHAPTER I THE HARBOUR", "CHAPTER II" } },
        // A byte-order mark is no letter of the first line.
        { "\xEF\xBB\xBF" "CHAPTER I\n\n" + PROSE, { "CHAPTER I" } },
        { "\xEF\xBB\xBF" "THE STORM\n\n" + PROSE, { "THE STORM" } },
        // The lines right below a heading that are a paragraph, not its title.
        { "CHAPTER I\n" + PROSE + PROSE, { "CHAPTER I" } },
        { "CHAPTER I\nIt was a dark night.\nThe rain fell.\nThe wind blew.\nNobody came.\n\n" + PROSE, { "CHAPTER I" } },
        { "Chapter 2. The Storm\nIt rained.\n\nChapter 3. The Calm\n\nIt did not.\n", { "Chapter 3. The Calm" } },
        { "\nTHE STORM\n\nText.\n\nTHE CALM\nText.\nText.\nXII\n\nText.\n\nXIII\n\nText.\n", { "THE STORM", "XIII Text." } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(headings_in(c.book), c.found) << c.book;
}

TEST(HeadingFinderTest, NeighbouringLinesDecide)
{
    // A keyword heading after a blank line, or in a book written a paragraph to a line after a
    // paragraph that ended its sentence; not after a line cut mid-sentence or a short line.
    const std::string paragraph(120, 'x');
    EXPECT_EQ(headings_in("Intro.\n\nChapter 1\n" + CHAPTER + paragraph + ".\nChapter 2\n" + CHAPTER + paragraph
                  + " as told in\nChapter 3.\n" + CHAPTER + "The end.\nChapter 4\n"),
        (std::vector<std::string> { "Chapter 1", "Chapter 2" }));
    // After a colon comes an example or a list, not a heading.
    EXPECT_EQ(headings_in("These operations have the following format:\n\n     USERS OPERATION PERMISSIONS\n\nText.\n"),
        (std::vector<std::string> {}));
    // The last line of the book has only the end after it.
    EXPECT_EQ(headings_in("Text.\n\nTHE END"), (std::vector<std::string> { "THE END" }));
    // Centred headings and CR LF line ends.
    EXPECT_EQ(headings_in("Text.\r\n\r\n      CHAPTER IV\r\n\r\nText.\r\n"), (std::vector<std::string> { "CHAPTER IV" }));
}

TEST(HeadingFinderTest, TablesOfContentsAndHeadingsInsideChaptersAreNone)
{
    // Entries too close together to be chapters, with or without blank lines between them, some
    // cut over two lines as a table of contents sets them; the list's own title goes with it.
    EXPECT_EQ(headings_in("CONTENTS\n\nCHAPTER I\nCHAPTER II\nCHAPTER III\nCHAPTER IV\n\n" + CHAPTER + "CHAPTER I\n\nIt began.\n"),
        (std::vector<std::string> { "CHAPTER I" }));
    EXPECT_EQ(headings_in("CONTENTS\n\nCHAPTER I WHICH TREATS OF THE CHARACTER AND\nPURSUITS OF THE GENTLEMAN\n\n"
                          "CHAPTER II\nOF THE FIRST SALLY\n\nCHAPTER\nIII OF THE INN\n\nCHAPTER IV\nOF THE KNIGHT\n\n"
                          + CHAPTER + "CHAPTER I.\nWHICH TREATS OF THE CHARACTER\n\n" + PROSE),
        (std::vector<std::string> { "CHAPTER I. WHICH TREATS OF THE CHARACTER" }));
    // Once chapters are numbered, lines in capitals between them are no chapters.
    std::string book;
    for (const char* numeral : { "I", "II", "III" })
        book += std::string(numeral) + "\n\nA title.\n\n" + CHAPTER + "SONNET\n\n" + PROSE;
    EXPECT_EQ(headings_in(book), (std::vector<std::string> { "I A title.", "II A title.", "III A title." }));
}

TEST(HeadingFinderTest, ABookWithoutHeadingsHasNone)
{
    std::string prose;
    for (int i = 0; i < 50; i++)
        prose += PROSE;
    EXPECT_TRUE(headings_in(prose).empty());
    EXPECT_TRUE(headings_in("").empty());
}

}
