// Places in a laid-out book by byte offset, as the reading position, bookmarks and chapters use
// them: read back, gone to, found on their line and kept across a new layout; and the headings the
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
    }

    // Lays the book out as the document does, on a page `width` pixels wide and 240 high.
    void lay_out(const std::string& text, int width, int encoding = ENCODING_LATIN1)
    {
        renderer.set_font(&font);
        renderer.set_viewport_width(width);
        renderer.set_viewport_height(240);
        renderer.reset();
        BookBytes book;
        book.append(text.data(), text.size());
        renderer.add_book(book, encoding);
    }

    std::vector<uint32_t> heading_offsets()
    {
        std::vector<uint32_t> offsets;
        for (const Heading& heading : renderer.get_headings())
            offsets.push_back(heading.offset);
        return offsets;
    }

    fixture::SdlVideo video;
    TempDir dir;
    BitmapFont font;
    Options options;
    PlainTextRenderer renderer { &options };
};

}

TEST_F(RendererPlacesTest, TheTopLineIsTheOneHoldingTheOffset)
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

TEST_F(RendererPlacesTest, ANewLayoutKeepsTheSameTextAtTheTop)
{
    // Paragraphs of words that wrap differently on a wide and a narrow page.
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
        // The top line starts at the kept offset or before it, within one line of the narrow page.
        EXPECT_LE(top, kept);
        EXPECT_LT(kept - top, static_cast<uint32_t>(width / GLYPH));
        EXPECT_EQ(renderer.line_of_offset(kept), renderer.get_position() / HEIGHT);
    }
}

TEST_F(RendererPlacesTest, AnEmptyOrShortBookStaysAtItsStart)
{
    lay_out("", 320);
    renderer.go_to_offset(50);
    EXPECT_EQ(renderer.top_offset(), 0u);
    EXPECT_EQ(renderer.get_position(), 0);

    lay_out("one\ntwo\n", 320);
    renderer.go_to_offset(5);
    EXPECT_EQ(renderer.top_offset(), 0u);
}

TEST_F(RendererPlacesTest, TheLayoutNotesTheHeadingsItMeets)
{
    std::string cold;
    for (int i = 0; i < 60; i++)
        cold += "It was cold.\n";
    const std::string text = "THE BOOK\n\nA tale.\n\nCHAPTER I\n\n" + cold + "\nCHAPTER II\n\nIt was warm.\n";
    const uint32_t second = static_cast<uint32_t>(text.find("CHAPTER II"));
    lay_out(text, 320);
    EXPECT_EQ(heading_offsets(), (std::vector<uint32_t> { 0, 19, second }));
    EXPECT_EQ(renderer.line_of_offset(second), 67);

    // Given line by line, the same.
    renderer.reset();
    size_t begin = 0;
    for (size_t feed; (feed = text.find('\n', begin)) != std::string::npos; begin = feed + 1)
        renderer.add_line(text.substr(begin, feed - begin), ENCODING_LATIN1);
    renderer.add_line(text.substr(begin), ENCODING_LATIN1);
    // Lines given one by one are kept without their line feeds.
    EXPECT_EQ(heading_offsets(), (std::vector<uint32_t> { 0, 15, second - 67 }));

    lay_out("Capítulo primero\n\nEra de noche.\n", 320, ENCODING_UTF8);
    EXPECT_EQ(heading_offsets(), (std::vector<uint32_t> { 0 }));
    EXPECT_EQ(renderer.get_headings()[0].title, "Capítulo primero");
    lay_out("Only prose here.\n", 320);
    EXPECT_TRUE(renderer.get_headings().empty());
    renderer.reset();
    EXPECT_TRUE(renderer.get_headings().empty());
}

// A wrapped book of three chapters at 40 columns, each heading between blank lines, the second
// with its title over two lines; `title_lines` gets where the title's lines begin.
std::string wrapped_book(std::vector<uint32_t>& headings, std::vector<uint32_t>& title_lines)
{
    std::string text = "THE BOOK\n\nA tale.\n";
    headings = { 0 };
    for (int chapter = 1; chapter <= 3; chapter++) {
        headings.push_back(static_cast<uint32_t>(text.size() + 2));
        text += "\n\nCHAPTER " + std::string(chapter, 'I') + ".\n";
        if (chapter == 2) {
            title_lines = { static_cast<uint32_t>(text.size()) };
            text += "IN WHICH THE KEEPER\n";
            title_lines.push_back(static_cast<uint32_t>(text.size()));
            text += "LIGHTS THE LAMP\n";
        }
        text += "\n";
        for (int paragraph = 0; paragraph < 6; paragraph++) {
            std::string line;
            for (int w = 0; w < 30; w++) {
                const std::string word = "w" + std::to_string(chapter * 1000 + paragraph * 30 + w) + "x";
                if (line.size() + 1 + word.size() > 40) {
                    text += line + "\n";
                    line.clear();
                }
                line += (line.empty() ? "" : " ") + word;
            }
            text += line + ".\n\n";
        }
    }
    return text;
}

TEST_F(RendererPlacesTest, HeadingsAreFoundInABookWhoseLinesAreJoined)
{
    std::vector<uint32_t> headings;
    std::vector<uint32_t> title_lines;
    const std::string text = wrapped_book(headings, title_lines);
    lay_out(text, 320);
    EXPECT_EQ(heading_offsets(), headings);
    const int lines_as_written = renderer.get_line_count();
    options.set_join_paragraphs(true);
    lay_out(text, 320);
    ASSERT_GT(renderer.get_wrap_width(), 0);
    EXPECT_LT(renderer.get_line_count(), lines_as_written) << "the lines are joined";
    EXPECT_EQ(heading_offsets(), headings);
    EXPECT_EQ(renderer.get_headings()[2].title, "CHAPTER II. IN WHICH THE KEEPER LIGHTS THE LAMP");
}

// With lines joined, justified and indented, a heading's lines stay lines of their own: each begins
// a laid-out line, none is indented or stretched, while the paragraphs are.
TEST_F(RendererPlacesTest, AHeadingsLinesAreNeitherJoinedNorIndentedNorJustified)
{
    std::vector<uint32_t> headings;
    std::vector<uint32_t> title_lines;
    const std::string text = wrapped_book(headings, title_lines);
    options.set_join_paragraphs(true);
    options.set_justify(true);
    options.set_indent(true);
    lay_out(text, 600);
    std::vector<uint32_t> heading_lines = title_lines;
    heading_lines.push_back(headings[2]);
    for (uint32_t begin : heading_lines) {
        const int line = renderer.line_of_offset(begin);
        const LineInfo* info = renderer.get_line(line);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(renderer.line_of_offset(begin - 1), line - 1) << "a laid-out line begins at " << begin;
        EXPECT_NE(info->get_char(0), ' ') << "not indented: " << begin;
        EXPECT_FALSE(info->is_justifiable()) << begin;
    }
    const LineInfo* paragraph = renderer.get_line(renderer.line_of_offset(headings[2]) + 4);
    EXPECT_EQ(paragraph->get_char(0), ' ') << "paragraphs are indented";
}

