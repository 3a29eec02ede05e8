// Line breaking and justification of one laid-out line, with fonts whose glyphs are 6 pixels wide.

#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"
#include "support/FixtureImages.h"
#include "support/LayoutFont.h"
#include "support/TempDir.h"
#include "text/LineInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Copies each character into a 16-bit unit and appends a 0 unit after them; the set_text calls
// below pass the length without that 0.
std::vector<unsigned short> wide(const std::string& ascii)
{
    std::vector<unsigned short> text(ascii.begin(), ascii.end());
    text.push_back(0);
    return text;
}

// Narrows each stored character back to a char, so a laid-out line can be compared with the ASCII
// string it came from.
std::string chars_of(const LineInfo& line)
{
    std::string s;
    for (int k = 0; k < line.get_count(); k++)
        s.push_back(static_cast<char>(line.get_char(k)));
    return s;
}

std::vector<int> positions_of(LineInfo& line)
{
    // Formats before reading, so get_x returns the justified positions rather than whatever the
    // line held before formatting.
    line.format();
    std::vector<int> xs;
    for (int k = 0; k < line.get_count(); k++)
        xs.push_back(line.get_x(k));
    return xs;
}

// The LineInfo settings are static and shared by every line: SetUp gives each test a font of
// 6-pixel glyphs 13 high, 0x20 as the space and justification off, and TearDown clears the font
// pointer so no later code reaches a font this fixture owned.
class LineInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video.ok());
        ASSERT_TRUE(layout_font::make(font, dir.file("six.bmp"), 6, 13));
        LineInfo::set_font(&font);
        LineInfo::set_space_char(0x20);
        LineInfo::set_justify(false);
    }
    void TearDown() override { LineInfo::set_font(nullptr); }

    fixture::SdlVideo video;
    TempDir dir;
    BitmapFont font;
};

// One laid-out line: its characters, whether it may be stretched, and the index process_text
// returned for the next line, which is -1 after the last.
struct Piece {
    std::string chars;
    bool justifiable;
    int next;
};

struct BreakCase {
    const char* name;
    std::string text;
    int max_width;
    std::vector<Piece> lines;
};

// Lays the whole text out the way the renderer does, line after line until the end.
std::vector<Piece> lay_out(const std::string& ascii, int max_width)
{
    // Set before any line is made, since every LineInfo reads the width from the shared static
    // setting.
    LineInfo::set_max_width(max_width);
    std::vector<unsigned short> text = wide(ascii);
    std::vector<Piece> result;
    int next = 0;
    do {
        LineInfo line;
        next = line.process_text(text.data(), next);
        result.push_back(Piece { chars_of(line), line.is_justifiable(), next });
    } while (next != -1 && result.size() < 100);
    return result;
}

TEST_F(LineInfoTest, BreaksLinesAtWordsAndCutsOverlongWords)
{
    // With 6-pixel glyphs a width of 30 holds five characters: in "aa bb cc" the fifth is the last
    // b, the space at index 5 is spent by the break and the next line starts at 6. Only lines
    // ended by a break at a space are justifiable; a cut word and the paragraph's last line are
    // not.
    const std::vector<BreakCase> cases {
        { "line exactly full, one space dropped", "aa bb cc", 30, { { "aa bb", true, 6 }, { "cc", false, -1 } } },
        { "word cut where it overflows", "abcdefgh", 30, { { "abcde", false, 5 }, { "fgh", false, -1 } } },
        { "second space begins the next line", "aa  bb", 18, { { "aa", true, 3 }, { " bb", false, -1 } } },
        { "space that does not fit still breaks", "aaaaa b", 30, { { "aaaaa", true, 6 }, { "b", false, -1 } } },
        { "several words per line", "aaaa bbbb cccc dddd", 60,
            { { "aaaa bbbb", true, 10 }, { "cccc dddd", false, -1 } } },
        { "text that fits stays one line", "aaaaa", 30, { { "aaaaa", false, -1 } } },
        { "empty text", "", 30, { { "", false, -1 } } },
        { "control characters take no room", "a\x01" "b\rc\x02" "d", 24, { { "a\x01" "b\rc\x02" "d", false, -1 } } },
        { "paragraph end after a break", "aa bb", 12, { { "aa", true, 3 }, { "bb", false, -1 } } },
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Piece> got = lay_out(c.text, c.max_width);
        ASSERT_EQ(got.size(), c.lines.size());
        for (size_t k = 0; k < got.size(); k++) {
            EXPECT_EQ(got[k].chars, c.lines[k].chars) << "line " << k;
            EXPECT_EQ(got[k].justifiable, c.lines[k].justifiable) << "line " << k;
            EXPECT_EQ(got[k].next, c.lines[k].next) << "line " << k;
        }
    }
}

// With "No blank at the start of a line", a line begun at a break drops the blanks after the one the
// break took, however many; a text's own leading blanks stay.
TEST_F(LineInfoTest, WithTrimmedStartsNoLineBeginsWithTheBlanksAfterABreak)
{
    // Here next skips every blank after the breaking one: in "aa     bb" the break takes index 2
    // and indexes 3 to 6 are skipped, so next is 7.
    const std::vector<BreakCase> cases {
        { "second space dropped", "aa  bb", 18, { { "aa", true, 4 }, { "bb", false, -1 } } },
        { "a run of spaces dropped", "aa     bb", 18, { { "aa", true, 7 }, { "bb", false, -1 } } },
        { "space that does not fit, and the next", "aaaaa  b", 30, { { "aaaaa", true, 7 }, { "b", false, -1 } } },
        { "only spaces after the break", "aaaaa   ", 30, { { "aaaaa", true, 8 }, { "", false, -1 } } },
        { "leading blanks of the text stay", "  aa bb", 30, { { "  aa", true, 5 }, { "bb", false, -1 } } },
    };
    LineInfo::set_trim_starts(true);
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Piece> got = lay_out(c.text, c.max_width);
        ASSERT_EQ(got.size(), c.lines.size());
        for (size_t k = 0; k < got.size(); k++) {
            EXPECT_EQ(got[k].chars, c.lines[k].chars) << "line " << k;
            EXPECT_EQ(got[k].justifiable, c.lines[k].justifiable) << "line " << k;
            EXPECT_EQ(got[k].next, c.lines[k].next) << "line " << k;
        }
    }
    // Put back because trimming is a static setting that the other tests expect to be off.
    LineInfo::set_trim_starts(false);
}

TEST_F(LineInfoTest, LineNarrowerThanAGlyphStillPutsOneCharacterOnEachLine)
{
    // A page no wider than a glyph, or one whose margin eats the whole width.
    for (int max_width : { 5, 0, -40 }) {
        SCOPED_TRACE(max_width);
        std::vector<Piece> got = lay_out("ab c", max_width);
        ASSERT_EQ(got.size(), 4u);
        EXPECT_EQ(got[0].chars, "a");
        EXPECT_EQ(got[1].chars, "b");
        EXPECT_EQ(got[2].chars, " ");
        EXPECT_EQ(got[3].chars, "c");
        EXPECT_EQ(got[3].next, -1);
        for (const Piece& p : got)
            EXPECT_FALSE(p.justifiable);
    }
}

TEST_F(LineInfoTest, CharacterWiderThanTheLineGoesAloneOnALine)
{
    // The same table with a 40-pixel W.
    std::vector<int> widths(glyph_table::short_form().size(), 6);
    widths[glyph_table::short_form().find(L'W')] = 40;
    BitmapFont wide_font;
    ASSERT_TRUE(fixture::make_font_bmp(dir.file("w.bmp"), widths, 13, layout_font::SEPARATOR, layout_font::PAPER,
        fixture::BLACK));
    wide_font.load(dir.file("w.bmp"), glyph_table::short_form());
    LineInfo::set_font(&wide_font);

    // "aa" breaks at the space; W cannot share a line and does not fit one, so it stands alone as
    // an unjustifiable line; the following line begins with the space after W, since no break has
    // spent it.
    std::vector<Piece> got = lay_out("aa W bb", 30);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].chars, "aa");
    EXPECT_TRUE(got[0].justifiable);
    EXPECT_EQ(got[1].chars, "W");
    EXPECT_FALSE(got[1].justifiable);
    EXPECT_EQ(got[2].chars, " bb");
    EXPECT_EQ(got[2].next, -1);

    got = lay_out("abW", 30);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].chars, "ab");
    EXPECT_EQ(got[1].chars, "W");
    EXPECT_EQ(got[1].next, -1);
}

struct JustifyCase {
    const char* name;
    std::string text;
    int max_width;
    bool justify;
    bool justifiable;
    // The x position expected for each character once formatted.
    std::vector<int> xs;
};

TEST_F(LineInfoTest, FormatSpreadsTheSpacesOfJustifiableLines)
{
    // Spare width is shared among the spaces: "a b c" at 35 has five glyphs taking 30, so 5 pixels
    // go to two gaps of 2.5; the first rounds to 3, the second brings the total to 5, and c lands
    // at 29, ending exactly at 35. Leading blanks of an indented line are not counted as gaps.
    const std::vector<JustifyCase> cases {
        { "one gap takes all", "aa bb", 32, true, true, { 0, 6, 14, 20, 26 } },
        { "justification off", "aa bb", 32, false, true, { 0, 6, 12, 18, 24 } },
        { "paragraph end is never stretched", "aa bb", 32, true, false, { 0, 6, 12, 18, 24 } },
        { "half steps round away from zero", "a b c", 35, true, true, { 0, 9, 15, 23, 29 } },
        { "negative half steps too", "a b c", 15, true, true, { 0, -2, 5, 3, 9 } },
        { "every space of a run counts", "a  b", 30, true, true, { 0, 9, 18, 24 } },
        { "indentation keeps its width", "   a b", 42, true, true, { 0, 6, 12, 18, 30, 36 } },
        { "indented single word stays", "   abc", 60, true, true, { 0, 6, 12, 18, 24, 30 } },
        { "control characters take no room", "a\x01" "b", 30, true, true, { 0, 6, 6 } },
        { "a printable character the font lacks takes its placeholder's room", "a^b", 30, true, true, { 0, 6, 12 } },
    };
    for (const JustifyCase& c : cases) {
        SCOPED_TRACE(c.name);
        LineInfo::set_max_width(c.max_width);
        LineInfo::set_justify(c.justify);
        std::vector<unsigned short> text = wide(c.text);
        LineInfo line;
        line.set_text(text.data(), 0, static_cast<int>(c.text.size()), c.justifiable);
        // set_text leaves the line unformatted; positions_of formats it, so the flag must change
        // between these checks.
        EXPECT_FALSE(line.is_formatted());
        EXPECT_EQ(positions_of(line), c.xs);
        EXPECT_TRUE(line.is_formatted());
    }
}

TEST_F(LineInfoTest, BrokenLineIsJustifiedToTheFullWidth)
{
    LineInfo::set_max_width(32);
    LineInfo::set_justify(true);
    std::vector<unsigned short> text = wide("aa bb cc");
    LineInfo line;
    // Five characters fit in 32 pixels, so the line breaks at the second space and the next line
    // starts at index 6; being broken at a space, it is stretched by the spare 2 pixels.
    EXPECT_EQ(line.process_text(text.data(), 0), 6);
    EXPECT_EQ(positions_of(line), (std::vector<int> { 0, 6, 14, 20, 26 }));
    // The last b starts at 26 and, being 6 wide, reaches exactly the full width of 32.
    EXPECT_EQ(line.get_x(4) + 6, 32);
}

TEST_F(LineInfoTest, RenderFormatsOnceAndDrawsEachGlyphAtItsPosition)
{
    LineInfo::set_max_width(32);
    LineInfo::set_justify(true);
    std::vector<unsigned short> text = wide("aa bb cc");
    LineInfo line;
    line.process_text(text.data(), 0);

    SDL_Surface* canvas = fixture::make_canvas(64, 20, layout_font::PAPER);
    // The line was never formatted before this, so render has to format it itself.
    line.render(canvas, 4, 3);
    EXPECT_TRUE(line.is_formatted());
    const int a = static_cast<int>(glyph_table::short_form().find(L'a'));
    const int b = static_cast<int>(glyph_table::short_form().find(L'b'));
    // The marker row of a glyph is transparent; its ink starts one row down.
    EXPECT_EQ(fixture::pixel_at(canvas, 4, 3), layout_font::PAPER);
    EXPECT_EQ(fixture::pixel_at(canvas, 4, 4), layout_font::ink(a));
    EXPECT_EQ(fixture::pixel_at(canvas, 4 + 6, 4), layout_font::ink(a));
    // x 16 is inside the 2 pixels the gap gained before the space at 14, so only paper shows
    // there.
    EXPECT_EQ(fixture::pixel_at(canvas, 4 + 12, 4), layout_font::PAPER);
    EXPECT_EQ(fixture::pixel_at(canvas, 4 + 14, 4), layout_font::ink(0));
    EXPECT_EQ(fixture::pixel_at(canvas, 4 + 20, 4), layout_font::ink(b));
    // x 35 and y 15 are the last column and last ink row of the second b, which starts at 4 + 26
    // and whose 13 rows begin at y 3.
    EXPECT_EQ(fixture::pixel_at(canvas, 4 + 31, 15), layout_font::ink(b));
    EXPECT_EQ(fixture::pixel_at(canvas, 4 + 32, 4), layout_font::PAPER);

    // Later settings do not move a line that is already formatted.
    LineInfo::set_justify(false);
    // Justification is now off, yet b keeps its justified x of 20 rather than 18, so render keeps
    // positions already computed.
    line.render(canvas, 4, 3);
    EXPECT_EQ(line.get_x(3), 20);
    SDL_FreeSurface(canvas);
}

TEST_F(LineInfoTest, LineWithoutFontHasNoWidthAndDrawsNothing)
{
    LineInfo::set_font(nullptr);
    LineInfo::set_max_width(10);
    std::vector<unsigned short> text = wide("abc def");
    LineInfo line;
    // Without a font every glyph measures nothing, so all seven characters fit on one line even at
    // a width of 10, and the text ends there.
    EXPECT_EQ(line.process_text(text.data(), 0), -1);
    EXPECT_EQ(line.get_count(), 7);
    SDL_Surface* canvas = fixture::make_canvas(20, 20, fixture::GREEN);
    line.render(canvas, 0, 0);
    // The canvas is 20 by 20, so all 400 pixels still green shows that nothing was drawn.
    EXPECT_EQ(fixture::count_color(canvas, 0, 0, 20, 20, fixture::GREEN), 400);
    SDL_FreeSurface(canvas);
}

}
