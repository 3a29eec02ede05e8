// File names decoded as UTF-8 or ISO 8859-1 and cut to their room, with a font whose glyphs are
// all 6 pixels wide (the ellipsis, missing from it, is drawn as three dots: 18 pixels).

#include "graphics/BitmapFont.h"
#include "graphics/NameText.h"
#include "support/FixtureImages.h"
#include "support/LayoutFont.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Copies a zero-terminated 16-bit string into a u16string and then frees it with delete[], so the
// buffers the name_text functions return must come from new[] and are owned by this helper after
// the call.
std::u16string wide(const unsigned short* text)
{
    std::u16string s;
    for (const unsigned short* p = text; *p; p++)
        s.push_back(static_cast<char16_t>(*p));
    delete[] text;
    return s;
}

// Decodes the bytes with to_unicode, and wide() takes the returned buffer and frees it.
std::u16string name(const char* bytes)
{
    return wide(name_text::to_unicode(bytes));
}

TEST(NameText, ReadsUtf8NamesAsUtf8AndOthersAsLatin1)
{
    EXPECT_EQ(name("M\xC3\xBCller.txt"), u"M\u00FCller.txt");
    EXPECT_EQ(name("M\xFCller.txt"), u"M\u00FCller.txt");
    EXPECT_EQ(name("M\xE4rchen \xC3"), u"M\u00E4rchen \u00C3") << "a name that is not all UTF-8 is Latin-1";
    EXPECT_EQ(name("plain"), u"plain");
    EXPECT_EQ(name(""), u"");
    // A four-byte UTF-8 sequence comes out as U+FFFD and decoding goes on, so the characters after
    // it survive.
    EXPECT_EQ(name("a\xF0\x90\x80\x80" "b.txt"), u"a\uFFFDb.txt") << "U+10000 is not the end of the name";
}

class NameFitTest : public ::testing::Test {
protected:
    // The font file is made in the temporary folder before each test; ASSERT stops the test if it
    // cannot be made, since every width below depends on it.
    void SetUp() override { ASSERT_TRUE(layout_font::make(font, dir.file("font.bmp"), 6, 10)); }

    std::u16string middle(const std::u16string& text, int room)
    {
        // c_str() keeps the terminating zero that marks the end for the callee; the cast relies on
        // char16_t and unsigned short both being 16 bits.
        return wide(name_text::fit_middle(reinterpret_cast<const unsigned short*>(text.c_str()), font, room));
    }
    std::u16string path(const std::u16string& text, int room)
    {
        return wide(name_text::fit_path(reinterpret_cast<const unsigned short*>(text.c_str()), font, room));
    }

    // Members are built in declaration order: the video fixture, then the folder holding the font
    // file, then the font; they are destroyed in reverse.
    fixture::SdlVideo video;
    TempDir dir;
    BitmapFont font;
};

TEST_F(NameFitTest, CutsANameInTheMiddle)
{
    const std::u16string name = u"Cuentos_Band_1_und_2.txt"; // 24 characters, 144 pixels
    EXPECT_EQ(middle(name, 144), name);
    // At 143 pixels the 18-pixel ellipsis leaves 125, room for 20 glyphs (120 pixels): 10 are kept
    // from the start ("Cuentos_Ba") and 10 from the end ("_und_2.txt").
    EXPECT_EQ(middle(name, 143), u"Cuentos_Ba\u2026_und_2.txt");
    // At 120 pixels, 102 remain for 17 glyphs: 9 from the start and 8 from the end, so the odd
    // glyph goes to the start.
    EXPECT_EQ(middle(u"Cuentos_Band_3_und_4.txt", 120), u"Cuentos_B\u2026nd_4.txt")
        << "two names that differ at their end still differ";
    // 18 pixels hold the ellipsis alone; at 17 not even that fits, so the result is empty.
    EXPECT_EQ(middle(name, 18), u"\u2026");
    EXPECT_EQ(middle(name, 17), u"");
    EXPECT_EQ(middle(u"", 0), u"");
}

TEST_F(NameFitTest, CutsAPathAtTheLeftSoItsLastNameShows)
{
    const std::u16string path_text = u"/mnt/sd/libros/cuentos.txt"; // 26 characters
    EXPECT_EQ(path(path_text, 156), path_text);
    // At 150 pixels (6 short of 156), 132 remain after the ellipsis, which is 22 glyphs, exactly
    // "/sd/libros/cuentos.txt".
    EXPECT_EQ(path(path_text, 150), u"\u2026/sd/libros/cuentos.txt");
    // 84 pixels: 66 after the ellipsis, 11 glyphs, exactly the last name.
    EXPECT_EQ(path(path_text, 84), u"\u2026cuentos.txt");
    // 60 pixels cannot hold the last name with the ellipsis (84), so the name alone is cut in the
    // middle: 42 pixels give 7 glyphs, 4 before and 3 after.
    EXPECT_EQ(path(path_text, 60), u"cuen\u2026txt") << "the name alone, cut in its middle";
}

}
