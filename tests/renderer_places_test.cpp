// Places in a laid-out book by byte offset, as bookmarks and chapters use them, and the headings the
// layout meets.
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
#include <vector>

namespace {

const int GLYPH = 6;
const int HEIGHT = 12;

class RendererPlacesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video.ok());
        ASSERT_TRUE(layout_font::make(font, dir.file("font.bmp"), GLYPH, HEIGHT));
        renderer.set_font(&font);
        renderer.set_viewport_height(240);
    }

    void lay_out(const std::string& text, int width, int encoding = ENCODING_LATIN1)
    {
        renderer.set_viewport_width(width);
        renderer.reset();
        BookBytes book;
        book.append(text.data(), text.size());
        renderer.add_book(book, encoding);
    }

    fixture::SdlVideo video;
    TempDir dir;
    BitmapFont font;
    Options options;
    PlainTextRenderer renderer { &options };
};

TEST_F(RendererPlacesTest, AnOffsetIsFoundOnItsLineAndKeptAcrossANewLayout)
{
    // Sixty paragraphs of thirty words: they wrap differently on a wide and a narrow page.
    std::string text;
    for (int p = 0; p < 60; p++) {
        for (int w = 0; w < 30; w++)
            text += "word" + std::to_string(p * 30 + w) + " ";
        text += "\n\n";
    }
    lay_out(text, 320);
    EXPECT_EQ(renderer.line_of_offset(0), 0);
    EXPECT_EQ(renderer.line_of_offset(4000000000u), renderer.get_line_count() - 1);
    renderer.go_to_percent(40.0f);
    const uint32_t kept = renderer.top_offset();
    ASSERT_GT(kept, 0u);
    EXPECT_EQ(renderer.line_of_offset(kept), renderer.get_position() / HEIGHT);

    for (int width : { 120, 200, 320 }) {
        SCOPED_TRACE(width);
        lay_out(text, width);
        renderer.go_to_offset(kept);
        const uint32_t top = renderer.top_offset();
        // The top line is the one that holds the kept byte: it starts there or a part line before.
        EXPECT_LE(top, kept);
        EXPECT_LT(kept - top, static_cast<uint32_t>(width / GLYPH));
        EXPECT_EQ(renderer.line_of_offset(kept), renderer.get_position() / HEIGHT);
    }
}

TEST_F(RendererPlacesTest, TheLayoutNotesTheHeadingsItMeets)
{
    const std::string text = "THE BOOK\n\nA tale.\n\nCHAPTER I\n\nIt was cold.\n\nCHAPTER II\n\nIt was warm.\n";
    lay_out(text, 320);
    EXPECT_EQ(renderer.heading_offsets(), (std::vector<uint32_t> { 0, 19, 44 }));
    EXPECT_EQ(renderer.line_of_offset(44), 8);

    // Given line by line, the same.
    renderer.reset();
    size_t begin = 0;
    for (size_t feed; (feed = text.find('\n', begin)) != std::string::npos; begin = feed + 1)
        renderer.add_line(text.substr(begin, feed - begin), ENCODING_LATIN1);
    renderer.add_line(text.substr(begin), ENCODING_LATIN1);
    // Lines given one by one are kept without their line feeds.
    EXPECT_EQ(renderer.heading_offsets(), (std::vector<uint32_t> { 0, 15, 36 }));

    lay_out("Capítulo primero\n\nEra de noche.\n", 320, ENCODING_UTF8);
    EXPECT_EQ(renderer.heading_offsets(), (std::vector<uint32_t> { 0 }));
    lay_out("Only prose here.\n", 320);
    EXPECT_TRUE(renderer.heading_offsets().empty());
    renderer.reset();
    EXPECT_TRUE(renderer.heading_offsets().empty());
}

}
