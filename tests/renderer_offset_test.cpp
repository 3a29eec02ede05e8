// The reading position as the byte offset of the top line: read back, gone to, and kept across a
// new layout of the same book.
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "support/FixtureImages.h"
#include "support/LayoutFont.h"
#include "support/TempDir.h"
#include "text/BookBytes.h"
#include "text/PlainTextRenderer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int GLYPH = 6;
const int HEIGHT = 12;

class RendererOffsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video.ok());
        ASSERT_TRUE(layout_font::make(font, dir.file("font.bmp"), GLYPH, HEIGHT));
    }

    // Lays the book out as the document does, on a page `width` pixels wide and 240 high.
    void lay_out(const std::string& text, int width)
    {
        renderer.set_font(&font);
        renderer.set_viewport_width(width);
        renderer.set_viewport_height(240);
        renderer.reset();
        BookBytes book;
        book.append(text.data(), text.size());
        renderer.add_book(book, ENCODING_LATIN1);
    }

    fixture::SdlVideo video;
    TempDir dir;
    BitmapFont font;
    Options options;
    PlainTextRenderer renderer { &options };
};

}

TEST_F(RendererOffsetTest, TheTopLineIsTheOneHoldingTheOffset)
{
    // 100 lines of ten bytes with their line feeds: line k starts at byte 10 k, and the empty line
    // after the last feed makes 101. The page holds 20 lines, so scrolling reaches line 81 at most.
    std::string text;
    for (int k = 0; k < 100; k++) {
        char line[16];
        std::snprintf(line, sizeof line, "line %04d\n", k);
        text += line;
    }
    lay_out(text, 320);
    EXPECT_EQ(renderer.top_offset(), 0u);

    const struct {
        uint32_t offset;
        uint32_t top;
    } cases[] = {
        { 0, 0 }, { 10, 10 }, { 15, 10 }, { 19, 10 }, { 20, 20 }, { 555, 550 }, { 800, 800 }, { 801, 800 },
        { 810, 810 }, { 990, 810 }, { 4000000000u, 810 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        renderer.go_to_offset(c.offset);
        EXPECT_EQ(renderer.top_offset(), c.top);
        EXPECT_EQ(renderer.get_position() % HEIGHT, 0);
    }

    // Moving by lines and pages moves the offset with the top line.
    renderer.go_to_offset(0);
    renderer.next_page();
    EXPECT_EQ(renderer.top_offset(), 200u);
    renderer.next_line();
    EXPECT_EQ(renderer.top_offset(), 210u);
}

TEST_F(RendererOffsetTest, ANewLayoutKeepsTheSameTextAtTheTop)
{
    // Paragraphs of words that wrap differently on a wide and a narrow page.
    std::string text;
    for (int p = 0; p < 60; p++) {
        for (int w = 0; w < 30; w++)
            text += "word" + std::to_string(p * 30 + w) + " ";
        text += "\n\n";
    }
    lay_out(text, 320);
    renderer.go_to_percent(40.0f);
    const uint32_t kept = renderer.top_offset();
    ASSERT_GT(kept, 0u);

    for (int width : { 120, 200, 320 }) {
        SCOPED_TRACE(width);
        lay_out(text, width);
        renderer.go_to_offset(kept);
        const uint32_t top = renderer.top_offset();
        // The top line starts at the kept offset or before it, within one line of the narrow page.
        EXPECT_LE(top, kept);
        EXPECT_LT(kept - top, static_cast<uint32_t>(width / GLYPH));
    }
}

TEST_F(RendererOffsetTest, AnEmptyOrShortBookStaysAtItsStart)
{
    lay_out("", 320);
    renderer.go_to_offset(50);
    EXPECT_EQ(renderer.top_offset(), 0u);
    EXPECT_EQ(renderer.get_position(), 0);

    lay_out("one\ntwo\n", 320);
    renderer.go_to_offset(5);
    EXPECT_EQ(renderer.top_offset(), 0u);
}
