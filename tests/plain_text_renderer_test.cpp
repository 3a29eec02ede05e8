// Wrapping a document into lines, the reading position, per-cent positioning and drawing the page.

#include "data/History.h"
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "graphics/Unicode.h"
#include "support/FixtureImages.h"
#include "support/LayoutFont.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"
#include "text/LineInfo.h"
#include "text/LineLength.h"
#include "text/PlainTextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const int GLYPH = 6;
const int HEIGHT = 13;

using layout_font::codes_of;

std::u16string u16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

std::string repeated(const std::string& piece, int times)
{
    std::string all;
    for (int k = 0; k < times; k++)
        all += piece;
    return all;
}

class PlainTextRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video.ok());
        ASSERT_TRUE(layout_font::make(font, dir.file("font.bmp"), GLYPH, HEIGHT));
        canvas = fixture::make_canvas(320, 240, fixture::BLACK);
    }
    void TearDown() override { SDL_FreeSurface(canvas); }

    // Sets the page up as the document does at start-up and starts a layout.
    void start_layout(int width, int height)
    {
        renderer.set_font(&font);
        renderer.set_viewport_width(width);
        renderer.set_viewport_height(height);
        renderer.reset();
    }

    // The 100-line document: line k reads as the number k.
    void lay_out_numbered_lines(int count)
    {
        start_layout(320, 240);
        for (int k = 0; k < count; k++)
            renderer.add_line(std::to_string(k), ENCODING_LATIN1);
    }

    std::u16string drawn_at(int y) { return layout_font::read_line(canvas, options.get_margin() / 2, y, GLYPH); }

    fixture::SdlVideo video;
    TempDir dir;
    BitmapFont font;
    Options options;
    PlainTextRenderer renderer { &options };
    SDL_Surface* canvas { nullptr };
};

// The page scrolls until the last line fills its last whole row, for the height the page has now.
TEST_F(PlainTextRendererTest, HundredLinesScrollUntilTheLastLineFillsTheLastRow)
{
    lay_out_numbered_lines(100);
    EXPECT_EQ(renderer.get_line_count(), 100);
    EXPECT_EQ(renderer.get_max_position(), 82 * HEIGHT);
    EXPECT_EQ(renderer.get_lines_per_page(), 18);
    EXPECT_EQ(renderer.get_position(), 0);

    renderer.set_viewport_height(228);
    EXPECT_EQ(renderer.get_lines_per_page(), 17);
    EXPECT_EQ(renderer.get_max_position(), 83 * HEIGHT);
}

// A book of a few thousand lines keeps every line in its place and draws any page of it,
// a page that spans where one block of lines ends and the next begins among them.
TEST_F(PlainTextRendererTest, LongBookKeepsEveryLineInOrder)
{
    const int count = 3000;
    lay_out_numbered_lines(count);
    ASSERT_EQ(renderer.get_line_count(), count);
    for (int k = 0; k < count; k++)
        ASSERT_EQ(codes_of(renderer.get_line(k)), u16(std::to_string(k))) << k;
    EXPECT_EQ(renderer.get_max_position(), (count - 18) * HEIGHT);

    for (int top : { 0, 1015, 2040, count - 20 }) {
        renderer.go_to_line(static_cast<unsigned long>(top));
        renderer.render(canvas);
        for (int row = 0; row < 18; row++)
            EXPECT_EQ(drawn_at(row * HEIGHT), u16(std::to_string(top + row))) << "page at " << top << ", row " << row;
    }
    renderer.reset();
    EXPECT_EQ(renderer.get_line_count(), 0);
    renderer.add_line("again", ENCODING_LATIN1);
    EXPECT_EQ(codes_of(renderer.get_line(0)), u"again");
}

// The page is sized at start-up, before the document's font is loaded, and the same font object is
// reloaded in place when another font is chosen; the page holds whole lines of the font the book is
// laid out with, whatever the order.
TEST_F(PlainTextRendererTest, PageHoldsLinesOfTheFontTheBookIsLaidOutWith)
{
    struct Case {
        const char* name;
        bool font_before_height;
        int height_at_layout;
    };
    const std::vector<Case> cases { { "height before any font", false, HEIGHT }, { "font reloaded taller", true, 20 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapFont reloaded;
        ASSERT_TRUE(layout_font::make(reloaded, dir.file("a.bmp"), GLYPH, HEIGHT));
        PlainTextRenderer fresh(&options);
        if (c.font_before_height)
            fresh.set_font(&reloaded);
        fresh.set_viewport_width(320);
        fresh.set_viewport_height(240);
        ASSERT_TRUE(layout_font::make(reloaded, dir.file("b.bmp"), GLYPH, c.height_at_layout));
        fresh.set_font(&reloaded);
        fresh.reset();
        for (int k = 0; k < 100; k++)
            fresh.add_line(std::to_string(k), ENCODING_LATIN1);
        EXPECT_EQ(fresh.get_lines_per_page(), 240 / c.height_at_layout);
        fresh.next_page();
        EXPECT_EQ(fresh.get_position(), 240 / c.height_at_layout * c.height_at_layout);
    }
}

// At the end of every book, with the status line on or off, shown or hidden after the layout, and
// at every font size, the last whole row of the page shows the book's last line: 100 % is the end.
TEST_F(PlainTextRendererTest, EndOfTheBookShowsItsLastLineWhole)
{
    struct Page {
        int at_layout;
        int shown;
    };
    const std::vector<int> books { 40, 19, 18, 1000 };
    const std::vector<int> heights { HEIGHT, 11, 20 };
    const std::vector<Page> pages { { 240, 240 }, { 228, 228 }, { 240, 228 }, { 228, 240 } };
    for (int height : heights) {
        BitmapFont sized;
        ASSERT_TRUE(layout_font::make(sized, dir.file("font" + std::to_string(height) + ".bmp"), GLYPH, height));
        for (int lines : books) {
            for (const Page& page : pages) {
                SCOPED_TRACE(testing::Message() << lines << " lines of " << height << " px, page of " << page.at_layout
                                                << " then " << page.shown);
                renderer.set_font(&sized);
                renderer.set_viewport_width(320);
                renderer.set_viewport_height(page.at_layout);
                renderer.reset();
                for (int k = 0; k < lines - 1; k++)
                    renderer.add_line(std::to_string(k), ENCODING_LATIN1);
                renderer.add_line("THE.END", ENCODING_LATIN1);
                renderer.set_viewport_height(page.shown);
                const int last_row = std::min(lines, page.shown / height) - 1;

                // A book within one page has nowhere to scroll, and no per cent but 0.
                const bool scrolls = lines > page.shown / height;
                std::vector<std::function<void()>> to_the_end {
                    [this] {
                        renderer.go_to_line(0);
                        for (int turn = 0; turn < 1000; turn++)
                            renderer.next_page();
                    },
                    [this] { renderer.go_to_line(ULONG_MAX); },
                };
                if (scrolls)
                    to_the_end.push_back([this] { renderer.go_to_percent(100.0f); });
                for (const std::function<void()>& go : to_the_end) {
                    go();
                    renderer.render(canvas);
                    EXPECT_EQ(layout_font::read_line(canvas, 0, last_row * height, GLYPH), u"THE.END");
                    EXPECT_FLOAT_EQ(renderer.get_percent(), scrolls ? 100.0f : 0.0f);
                }
            }
        }
    }
}

// Leaving a book keeps its per cent in the history with six significant digits; reopening it from
// there gives back the same top line, for every top line of books of up to 10 000 lines and for
// sampled lines of one as long as a 20 MB book, with the status line shown or not.
TEST_F(PlainTextRendererTest, ReopeningFromTheHistoryGivesBackTheTopLine)
{
    struct Case {
        int lines;
        int step;
    };
    const std::vector<Case> cases { { 19, 1 }, { 100, 1 }, { 1234, 1 }, { 10000, 1 }, { 400000, 997 } };
    const fs::path old_folder = fs::current_path();
    fs::current_path(dir.path());
    History history;
    for (const Case& c : cases) {
        for (int page : { 240, 228 }) {
            SCOPED_TRACE(testing::Message() << c.lines << " lines, page of " << page);
            start_layout(320, page);
            for (int k = 0; k < c.lines; k++)
                renderer.add_line("x", ENCODING_LATIN1);
            const int last_top = std::max(0, c.lines - page / HEIGHT);
            std::vector<int> tops;
            for (int top = 0; top < last_top; top += c.step)
                tops.push_back(top);
            tops.push_back(last_top);
            for (size_t k = 0; k < tops.size(); k++) {
                const int top = tops[k];
                renderer.go_to_line(static_cast<unsigned long>(top));
                // Written as the history writes it, and read back as it reads it.
                std::ostringstream written;
                written.imbue(std::locale::classic());
                written << renderer.get_percent();
                renderer.go_to_line(0);
                renderer.go_to_percent(static_cast<float>(std::strtod(written.str().c_str(), nullptr)));
                ASSERT_EQ(renderer.get_position(), top * HEIGHT) << "top line " << top << ", " << written.str() << " %";
                if (k % 200 == 0 || k + 1 == tops.size()) {
                    renderer.go_to_line(static_cast<unsigned long>(top));
                    history.add("book.txt", renderer.get_percent());
                    renderer.go_to_line(0);
                    renderer.go_to_percent(history.get_item_percent(history.get_item_count() - 1));
                    ASSERT_EQ(renderer.get_position(), top * HEIGHT) << "top line " << top << " through history.dat";
                }
            }
        }
    }
    fs::current_path(old_folder);
}

struct Move {
    const char* name;
    std::function<void(PlainTextRenderer&)> act;
    int position;
};

TEST_F(PlainTextRendererTest, MovementsClampToTheDocumentExceptPercentJumps)
{
    lay_out_numbered_lines(100);
    auto at = [](unsigned long line) { return [line](PlainTextRenderer& r) { r.go_to_line(line); }; };
    // Each row starts from the position the previous row left.
    const std::vector<Move> moves {
        { "next page", [](PlainTextRenderer& r) { r.next_page(); }, 234 },
        { "previous page", [](PlainTextRenderer& r) { r.prev_page(); }, 0 },
        { "previous line at the top", [](PlainTextRenderer& r) { r.prev_line(); }, 0 },
        { "next line", [](PlainTextRenderer& r) { r.next_line(); }, 13 },
        { "line 20", at(20), 260 },
        { "line past the end", at(1000), 1066 },
        { "next line at the end", [](PlainTextRenderer& r) { r.next_line(); }, 1066 },
        { "line 78", at(78), 1014 },
        { "next page near the end", [](PlainTextRenderer& r) { r.next_page(); }, 1066 },
        { "a quarter, to the nearest line", [](PlainTextRenderer& r) { r.go_to_percent(25.0f); }, 273 },
        { "past the end by per cent", [](PlainTextRenderer& r) { r.go_to_percent(150.0f); }, 1599 },
        { "next line clamps back", [](PlainTextRenderer& r) { r.next_line(); }, 1066 },
        { "before the start by per cent", [](PlainTextRenderer& r) { r.go_to_percent(-10.0f); }, -104 },
        { "previous line clamps to the top", [](PlainTextRenderer& r) { r.prev_line(); }, 0 },
        { "line beyond any int", at(ULONG_MAX), 1066 },
    };
    for (const Move& m : moves) {
        m.act(renderer);
        EXPECT_EQ(renderer.get_position(), m.position) << m.name;
    }
}

TEST_F(PlainTextRendererTest, PercentRoundTripsAndTreatsOddValuesSafely)
{
    lay_out_numbered_lines(100);
    renderer.go_to_line(41);
    EXPECT_FLOAT_EQ(renderer.get_percent(), 50.0f);
    renderer.go_to_percent(50.0f);
    EXPECT_EQ(renderer.get_position(), 41 * HEIGHT);
    renderer.go_to_line(1000);
    EXPECT_FLOAT_EQ(renderer.get_percent(), 100.0f);

    struct Case {
        float percent;
        int position;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Case> cases {
        { std::nanf(""), 0 },
        { inf, 0 },
        { -inf, 0 },
        { 1e30f, INT_MAX },
        { -1e30f, INT_MIN },
        { 3e38f, INT_MAX },
        { 33.3f, 351 },
    };
    for (const Case& c : cases) {
        renderer.go_to_line(5);
        renderer.go_to_percent(c.percent);
        EXPECT_EQ(renderer.get_position(), c.position) << c.percent;
    }
    // Moving on from the far end of the int range stays well defined.
    renderer.go_to_percent(1e30f);
    renderer.next_page();
    EXPECT_EQ(renderer.get_position(), 1066);
    renderer.go_to_percent(-1e30f);
    renderer.prev_page();
    EXPECT_EQ(renderer.get_position(), 0);
}

TEST_F(PlainTextRendererTest, DocumentWithinOnePageStaysAtTheTopAndReportsZeroPercent)
{
    for (int count : { 5, 18 }) {
        SCOPED_TRACE(count);
        lay_out_numbered_lines(count);
        EXPECT_EQ(renderer.get_max_position(), (count - 18) * HEIGHT);
        EXPECT_EQ(renderer.get_percent(), 0.0f);
        renderer.next_page();
        renderer.next_line();
        EXPECT_EQ(renderer.get_position(), 0);
        renderer.go_to_line(3);
        EXPECT_EQ(renderer.get_position(), 0);
        EXPECT_EQ(renderer.get_percent(), 0.0f);
    }
}

TEST_F(PlainTextRendererTest, PageShowsWholeLinesFromThePositionDown)
{
    lay_out_numbered_lines(100);
    renderer.go_to_percent(25.0f);
    renderer.render(canvas);
    for (int k = 0; k < 18; k++)
        EXPECT_EQ(drawn_at(k * HEIGHT), u16(std::to_string(21 + k))) << "slot " << k;
    // The six rows below the last whole line keep the page colour.
    EXPECT_EQ(fixture::count_color(canvas, 0, 18 * HEIGHT, 320, 240 - 18 * HEIGHT, layout_font::PAPER),
        320 * (240 - 18 * HEIGHT));

    renderer.set_viewport_height(228);
    renderer.render(canvas);
    EXPECT_EQ(drawn_at(16 * HEIGHT), u16("37"));
    EXPECT_EQ(fixture::count_color(canvas, 0, 17 * HEIGHT, 320, 240 - 17 * HEIGHT, layout_font::PAPER),
        320 * (240 - 17 * HEIGHT));

    // Beyond the last line, or above the first, only the page colour is drawn.
    for (float percent : { 150.0f, -10.0f }) {
        renderer.go_to_percent(percent);
        renderer.render(canvas);
        EXPECT_EQ(fixture::count_color(canvas, 0, 0, 320, 240, layout_font::PAPER), 320 * 240) << percent;
    }
}

TEST_F(PlainTextRendererTest, MarginNarrowsTheColumnAndSplitsBetweenBothSides)
{
    options.set_margin(40);
    options.set_justify(true);
    start_layout(100, 240);
    // The column is 60 pixels: ten glyphs.
    renderer.add_line("aaaa bbbb cccc", ENCODING_LATIN1);
    ASSERT_EQ(renderer.get_line_count(), 2);
    EXPECT_EQ(codes_of(renderer.get_line(0)), u16("aaaa bbbb"));
    EXPECT_EQ(codes_of(renderer.get_line(1)), u16("cccc"));

    renderer.render(canvas);
    EXPECT_EQ(fixture::pixel_at(canvas, 19, 1), layout_font::PAPER);
    EXPECT_EQ(drawn_at(HEIGHT), u16("cccc"));
    // The justified first line ends on the column's right edge, 20 + 60.
    EXPECT_NE(fixture::pixel_at(canvas, 79, 1), layout_font::PAPER);
    EXPECT_EQ(fixture::pixel_at(canvas, 80, 1), layout_font::PAPER);
}

TEST_F(PlainTextRendererTest, MarginWiderThanThePageStillLaysOutEveryCharacter)
{
    options.set_margin(400);
    start_layout(320, 240);
    renderer.add_line("ab", ENCODING_LATIN1);
    ASSERT_EQ(renderer.get_line_count(), 2);
    EXPECT_EQ(codes_of(renderer.get_line(1)), u16("b"));
}

TEST_F(PlainTextRendererTest, IndentationGoesInFrontOfLinesOfTwoBytesOrMore)
{
    options.set_indent(true);
    struct Case {
        std::string bytes;
        int encoding;
        std::u16string laid_out;
    };
    const std::vector<Case> cases {
        { "ab", ENCODING_LATIN1, u"   ab" },
        { "a", ENCODING_LATIN1, u"a" },
        { " ab", ENCODING_LATIN1, u" ab" },
        { "", ENCODING_LATIN1, u"" },
        { "\tab", ENCODING_LATIN1, u"   \tab" },
        { "\xC3\xA9", ENCODING_UTF8, u"   \u00E9" },
        { "\xE9", ENCODING_LATIN1, u"\u00E9" },
    };
    for (const Case& c : cases) {
        start_layout(320, 240);
        renderer.add_line(c.bytes, c.encoding);
        ASSERT_EQ(renderer.get_line_count(), 1);
        EXPECT_EQ(codes_of(renderer.get_line(0)), c.laid_out) << c.bytes;
    }
}

TEST_F(PlainTextRendererTest, LinesAreConvertedExactlyAsTheCharacterConversionDoes)
{
    const std::vector<std::string> samples {
        "caf\xC3\xA9 \xE2\x82\xAC",
        "\xE9 t",
        "\xF0\x9F\x98\x80!",
        "\xA9\xBF\xC0",
        std::string("a\0b", 3),
        std::string("\xC3\0A", 3),
        "ends cut \xE2\x82",
    };
    for (const std::string& bytes : samples) {
        for (int encoding : { ENCODING_LATIN1, ENCODING_UTF8 }) {
            unsigned short* expected = encoding == ENCODING_UTF8
                ? util::utf8_to_unicode(bytes.c_str())
                : util::latin1_to_unicode(bytes.data(), 0, static_cast<int>(bytes.size()));
            start_layout(320, 240);
            renderer.add_line(bytes, encoding);
            ASSERT_EQ(renderer.get_line_count(), 1);
            EXPECT_EQ(codes_of(renderer.get_line(0)), std::u16string(reinterpret_cast<char16_t*>(expected)))
                << bytes << " as " << encoding;
            delete[] expected;
        }
    }
}

TEST_F(PlainTextRendererTest, ResetStartsAFreshLayoutWithTheSettingsGivenSince)
{
    start_layout(320, 240);
    renderer.add_line("aa bb cc", ENCODING_LATIN1);
    renderer.add_line("", ENCODING_LATIN1);
    EXPECT_EQ(renderer.get_line_count(), 2);
    EXPECT_EQ(codes_of(renderer.get_line(1)), u"");
    renderer.next_line();

    // A new width counts only from the next layout.
    renderer.set_viewport_width(30);
    renderer.add_line("aa bb cc", ENCODING_LATIN1);
    EXPECT_EQ(renderer.get_line_count(), 3);
    renderer.reset();
    EXPECT_EQ(renderer.get_line_count(), 0);
    EXPECT_EQ(renderer.get_position(), 0);
    EXPECT_EQ(renderer.get_max_position(), -18 * HEIGHT);
    renderer.add_line("aa bb cc", ENCODING_LATIN1);
    EXPECT_EQ(renderer.get_line_count(), 2);
    EXPECT_EQ(renderer.get_max_position(), (2 - 18) * HEIGHT);
}

TEST_F(PlainTextRendererTest, WithoutAFontNothingMovesAndOnlyTheFillIsDrawn)
{
    renderer.set_viewport_width(320);
    renderer.set_viewport_height(240);
    renderer.reset();
    renderer.add_line("some text", ENCODING_LATIN1);
    SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, 0, 255, 0));
    EXPECT_EQ(renderer.get_lines_per_page(), 0);
    renderer.next_page();
    EXPECT_EQ(renderer.get_position(), 0);
    EXPECT_EQ(renderer.get_percent(), 0.0f);
    renderer.render(canvas);
    EXPECT_EQ(fixture::count_color(canvas, 0, 0, 320, 240, fixture::BLACK), 320 * 240);
}

// The layout reads the document's bytes directly; what it gives must be exactly what converting each
// source line and cutting it with LineInfo::process_text gives, on any text and any column.
TEST_F(PlainTextRendererTest, LayoutOfBytesMatchesTheLineByLineLayout)
{
    // Pieces a line is made of: words, runs of spaces, accents in both encodings, a sequence that
    // decodes to 0, a zero byte, a cut-off sequence, a carriage return and a tab; spaces that
    // malformed sequences of two, three and four bytes decode to, alone and next to spaces; and runs
    // of characters that take no room, long enough together to fill the most a line holds.
    const std::vector<std::string> pieces { "a", "bb", "cccccc", "dddddddddddd", " ", "  ", "   ",
        "\xC3\xA9", "\xE9t\xE9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xC0\x80", std::string(1, '\0'),
        "\xE2\x82", "\r", "\t", "\xBF", "\xC0\x20", "\xC0\xA0", "\xE0\x80\xA0", "\xF0\x80\x80\xA0",
        " \xC0\xA0 ", "\xC1\xA0", std::string(1500, '\x01'), repeated("\xE2\x98\x83", 700) };
    uint32_t seed = 7;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int round = 0; round < 2000; round++) {
        std::string bytes;
        for (uint32_t k = next(14); k > 0; k--)
            bytes += pieces[next(static_cast<uint32_t>(pieces.size()))];
        const int encoding = static_cast<int>(next(2));
        const int widths[] = { 60, 30, 18, 6, 5, 0, -7 };
        const int width = widths[next(7)];
        options.set_indent(next(2) == 1);
        options.set_trim_line_starts(next(2) == 1);
        SCOPED_TRACE(testing::Message() << "round " << round << ", width " << width << ", encoding " << encoding
                                        << ", indent " << options.get_indent() << ", trimmed " << options.get_trim_line_starts());
        start_layout(width, 240);
        renderer.add_line(bytes, encoding);

        // The same line converted, indented and cut the line-by-line way.
        std::string indented = options.get_indent() && bytes.size() >= 2 && bytes[0] != ' ' ? "   " + bytes : bytes;
        unsigned short* wide = encoding == ENCODING_UTF8
            ? util::utf8_to_unicode(indented.c_str())
            : util::latin1_to_unicode(indented.data(), 0, static_cast<int>(std::strlen(indented.c_str())));
        std::vector<std::pair<std::u16string, bool>> expected;
        int first = 0;
        do {
            LineInfo line;
            first = line.process_text(wide, first);
            expected.emplace_back(codes_of(&line), line.is_justifiable());
        } while (first != -1);
        delete[] wide;

        ASSERT_EQ(renderer.get_line_count(), static_cast<int>(expected.size()));
        for (int k = 0; k < renderer.get_line_count(); k++) {
            const LineInfo* line = renderer.get_line(k);
            ASSERT_EQ(codes_of(line), expected[k].first) << "line " << k;
            ASSERT_EQ(line->is_justifiable(), expected[k].second) << "line " << k;
        }
    }
}

// Characters that take no room never fill a line by width; a run of them is cut where a line holds
// the most characters it may, so that no line needs an unbounded buffer to be drawn.
TEST_F(PlainTextRendererTest, CharactersThatTakeNoRoomAreCutWhereALineIsFull)
{
    struct Case {
        const char* name;
        std::string bytes;
        int encoding;
        bool indent;
        std::vector<int> counts;
    };
    const int full = MAX_LINE_CHARS;
    const std::vector<Case> cases {
        { "control bytes", std::string(10000, '\x01'), ENCODING_LATIN1, false, { full, full, 10000 - 2 * full } },
        { "a zero-width space", repeated("\xE2\x80\x8B", 5000), ENCODING_UTF8, false, { full, 5000 - full } },
        { "indented, then a word", "ab" + std::string(full, '\r') + " cd", ENCODING_LATIN1, true, { full, 8 } },
        { "exactly full", std::string(full, '\x01'), ENCODING_LATIN1, false, { full } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options.set_indent(c.indent);
        start_layout(320, 240);
        renderer.add_line(c.bytes, c.encoding);
        ASSERT_EQ(renderer.get_line_count(), static_cast<int>(c.counts.size()));
        for (int k = 0; k < renderer.get_line_count(); k++)
            EXPECT_EQ(renderer.get_line(k)->get_count(), c.counts[k]) << "line " << k;
        renderer.render(canvas);
    }
}

// A margin read from a hand-edited options file may be anything an int holds; the column is then
// as wide or as narrow as an int allows, and nothing overflows.
TEST_F(PlainTextRendererTest, MarginsAtTheIntLimitsLayOutWithoutOverflow)
{
    struct Case {
        const char* margin;
        int lines;
    };
    // A column wider than any line keeps "aa bb" on one line; one of negative width puts each
    // character alone on a line.
    const std::vector<Case> cases { { "-2147483647", 1 }, { "-2147483648", 1 }, { "2147483647", 5 } };
    const fs::path old_folder = fs::current_path();
    fs::current_path(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.margin);
        test_files::write_file("vellum.cfg", std::string("1\n0\n1\n") + c.margin + "\nDejaVu_Serif\nCastellano\nChocolate\n");
        Options from_file;
        from_file.load();
        EXPECT_EQ(std::to_string(from_file.get_margin()), c.margin);

        PlainTextRenderer wide_margin(&from_file);
        wide_margin.set_font(&font);
        wide_margin.set_viewport_width(320);
        wide_margin.set_viewport_height(240);
        wide_margin.reset();
        wide_margin.add_line("aa bb", ENCODING_LATIN1);
        EXPECT_EQ(wide_margin.get_line_count(), c.lines);
        wide_margin.render(canvas);
        wide_margin.next_page();
    }
    fs::current_path(old_folder);
}

}
