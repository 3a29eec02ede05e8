/*
 * Checks type_sizes. next steps from a font name to the font one size larger or smaller in the
 * same family and form, and gives an empty name when there is none. list reads a folder of BMP
 * fonts into name and height pairs. The first test feeds next a hand-made table. The second builds
 * a folder on disk and passes what list returns straight to next.
 */
#include "states/TypeSizes.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using type_sizes::FontSize;

TEST(TypeSizesTest, TheNextSizeKeepsTheFamilyAndTheForm)
{
    // Heights rise with the number in the name: Serif_9 is 11, plain Serif is 14, Serif_14 is 17
    // and Serif_20 is 24. So stepping up from plain Serif lands on Serif_14 and then on Serif_20,
    // and stepping down lands on Serif_9.
    const std::vector<FontSize> fonts = {
        { "DejaVu_Serif_14", 17 }, { "DejaVu_Serif", 14 }, { "DejaVu_Serif_Night", 14 },
        { "DejaVu_Serif_14_Night", 17 }, { "DejaVu_Sans", 14 }, { "DejaVu_Sans_14_Sepia", 17 },
        { "DejaVu_Sans_Sepia", 14 }, { "DejaVu_Sans_Mono", 14 }, { "DejaVu_Serif_20", 24 },
        { "DejaVu_Serif_9", 11 },
    };
    struct Case {
        const char* current;
        bool larger;
        const char* expected;
    };
    const Case cases[] = {
        { "DejaVu_Serif", true, "DejaVu_Serif_14" },
        { "DejaVu_Serif_14", false, "DejaVu_Serif" },
        { "DejaVu_Serif_14", true, "DejaVu_Serif_20" },
        { "DejaVu_Serif", false, "DejaVu_Serif_9" },
        { "DejaVu_Serif_9", false, "" },
        { "DejaVu_Serif_20", true, "" },
        { "DejaVu_Serif_Night", true, "DejaVu_Serif_14_Night" },
        { "DejaVu_Serif_14_Night", false, "DejaVu_Serif_Night" },
        { "DejaVu_Sans_Sepia", true, "DejaVu_Sans_14_Sepia" },
        { "DejaVu_Sans", true, "" },              // no larger plain Sans here
        { "DejaVu_Sans_Mono", true, "" },         // Mono is a family of its own, not Sans at size "Mono"
        { "Not_There", true, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(type_sizes::next(c.current, fonts, c.larger), c.expected) << c.current << (c.larger ? " +" : " -");
}

TEST(TypeSizesTest, TheFontsFolderIsReadWithTheHeightsOfItsImages)
{
    TempDir folder;
    // A BMP header is enough: the height is at byte 22, negative for images stored top row first.
    auto header = [](int height) {
        std::string bytes(54, '\0');
        bytes[0] = 'B';
        bytes[1] = 'M';
        for (int i = 0; i < 4; i++)
            bytes[22 + i] = static_cast<char>((static_cast<unsigned>(height) >> (8 * i)) & 0xFF);
        return bytes;
    };
    test_files::write_file(folder.file("Small.bmp"), header(12));
    test_files::write_file(folder.file("Small_14.bmp"), header(-16));
    // Both this text file and the two-byte Broken.bmp, too short to hold a height, are expected to
    // be left out of the list.
    test_files::write_file(folder.file("readme.txt"), "not a font");
    test_files::write_file(folder.file("Broken.bmp"), "BM");
    std::vector<FontSize> fonts = type_sizes::list(folder.path());
    // Sorts by name so the checks do not depend on the order in which list returns the files.
    std::sort(fonts.begin(), fonts.end(), [](const FontSize& a, const FontSize& b) { return a.name < b.name; });
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[0].name, "Small");
    EXPECT_EQ(fonts[0].height, 12);
    EXPECT_EQ(fonts[1].name, "Small_14");
    EXPECT_EQ(fonts[1].height, 16);
    EXPECT_EQ(type_sizes::next("Small", fonts, true), "Small_14");
}

}
