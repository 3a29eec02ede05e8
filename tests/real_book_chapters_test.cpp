// Chapters found in real Gutenberg novels of three languages, cut down to their front matter (with
// its table of contents) and the first lines of every chapter: every chapter, in order, with its
// title, and no heading that is not one at the start of a paragraph.
#include "support/TestFiles.h"
#include "text/HeadingFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string FIXTURES = VELLUM_FIXTURES;

std::string roman(int value)
{
    static const int VALUES[] = { 100, 90, 50, 40, 10, 9, 5, 4, 1 };
    static const char* const SYMBOLS[] = { "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I" };
    std::string out;
    for (int k = 0; k < 9; k++) {
        for (; value >= VALUES[k]; value -= VALUES[k])
            out += SYMBOLS[k];
    }
    return out;
}

struct Book {
    const char* file;
    // How each chapter's title begins, %s its number in Roman numerals; the chapters of each part.
    const char* chapter;
    std::vector<int> parts;
    // The other headings: the front matter's sections before the first chapter, and the parts.
    std::vector<std::string> others;
};

TEST(RealBookChaptersTest, EveryChapterOfThreeNovelsIsFoundWithItsTitle)
{
    const Book books[] = {
        { "en_don_quixote_chapters.txt", "CHAPTER %s. ", { 52, 74 },
            { "INTRODUCTION PREFARATORY", "CERVANTES", "THE AUTHOR\u2019S PREFACE",
                "SOME COMMENDATORY VERSES URGANDA THE UNKNOWN", "SONNET", "SONNET", "SONNET", "SONNET", "ON SANCHO",
                "ON ROCINANTE", "SONNET", "SONNET", "SONNET", "DEDICATION OF PART I", "Volume II" } },
        { "fr_monte_cristo_chapters.txt", "%s ", { 31 }, { "LE COMTE DE MONTE-CRISTO" } },
        { "it_pinocchio_chapters.txt", "%s. ", { 36 },
            { "C. COLLODI", "PROPRIET\u00C0 LETTERARIA DEGLI EDITORI R. BEMPORAD & FIGLIO" } },
    };
    for (const Book& book : books) {
        SCOPED_TRACE(book.file);
        const std::string text = test_files::read_file(FIXTURES + "/books/" + book.file);
        ASSERT_FALSE(text.empty());
        HeadingFinder finder;
        finder.start(true);
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
        for (size_t begin = 0;;) {
            const size_t feed = text.find('\n', begin);
            finder.line(bytes, static_cast<uint32_t>(begin), static_cast<uint32_t>(feed == std::string::npos ? text.size() : feed));
            if (feed == std::string::npos)
                break;
            begin = feed + 1;
        }
        finder.finish();

        std::vector<std::string> expected;
        for (int count : book.parts) {
            for (int number = 1; number <= count; number++) {
                char start[64];
                std::snprintf(start, sizeof start, book.chapter, roman(number).c_str());
                expected.push_back(start);
            }
        }
        std::vector<std::string> chapters;
        std::vector<std::string> others;
        for (const Heading& heading : finder.found()) {
            // A heading begins a paragraph: the line before it is blank.
            const size_t before = text.rfind('\n', heading.offset - 2);
            const std::string line_before = text.substr(before + 1, heading.offset - 1 - (before + 1));
            EXPECT_EQ(line_before.find_first_not_of(" \r"), std::string::npos) << heading.title;
            if (!heading.numbered) {
                others.push_back(heading.title);
                continue;
            }
            const std::string& start = expected.size() > chapters.size() ? expected[chapters.size()] : "";
            EXPECT_EQ(heading.title.substr(0, start.size()), start);
            EXPECT_GT(heading.title.size(), start.size() + 4) << "a title: " << heading.title;
            chapters.push_back(heading.title);
        }
        EXPECT_EQ(chapters.size(), expected.size());
        EXPECT_EQ(others, book.others);
    }
}

}
