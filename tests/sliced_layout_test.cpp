// A book laid out a slice at a time gets exactly the lines, per cents and chapters of the same book
// laid out at once, whatever the slices' size; and a book opened at a place is laid out there first.
#include "data/BookChoices.h"
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "support/LayoutFont.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"
#include "text/BookBytes.h"
#include "text/HeadingFinder.h"
#include "text/LayoutPass.h"
#include "text/LayoutStyle.h"
#include "text/LineIndex.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"
#include "text/WrapRule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string FIXTURES = VELLUM_FIXTURES;
const int GLYPH = 6;
const int HEIGHT = 12;
const int WIDTH = 200;

struct Book {
    std::string name;
    std::string bytes;
    int encoding;
};

std::string without_carriage_returns(std::string text)
{
    std::string out;
    for (char c : text) {
        if (c != '\r')
            out += c;
    }
    return out;
}

// Two-byte UTF-8 sequences become the one byte of ISO 8859-1 they stand for; longer ones a '?'.
std::string as_latin1(const std::string& utf8)
{
    std::string out;
    for (size_t k = 0; k < utf8.size(); k++) {
        const unsigned char c = static_cast<unsigned char>(utf8[k]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c >= 0xC2 && c <= 0xC3 && k + 1 < utf8.size()) {
            out += static_cast<char>((c & 0x1F) << 6 | (static_cast<unsigned char>(utf8[++k]) & 0x3F));
        } else if (c >= 0xC0) {
            out += '?';
            while (k + 1 < utf8.size() && (static_cast<unsigned char>(utf8[k + 1]) & 0xC0) == 0x80)
                k++;
        }
    }
    return out;
}

// Books of every kind: real novels wrapped with CR LF and with LF, in UTF-8 and ISO 8859-1; long
// lines of a poem's prose; short lines; zero bytes, a line longer than any slice, no final feed.
std::vector<Book> books()
{
    const std::string quixote = test_files::read_file(FIXTURES + "/books/en_don_quixote_chapters.txt");
    const std::string cristo = test_files::read_file(FIXTURES + "/books/fr_monte_cristo_chapters.txt");
    const std::string pinocchio = test_files::read_file(FIXTURES + "/books/it_pinocchio_chapters.txt");
    const std::string koenigin = test_files::read_file(FIXTURES + "/books/die_koenigin_am_fenster.txt");
    std::string short_lines;
    for (int k = 0; k < 3000; k++)
        short_lines += k % 7 == 0 ? "\n" : "a line " + std::to_string(k) + "\n";
    std::string odd = "CHAPTER I\n\nText" + std::string(1, '\0') + "after a zero\n" + std::string(70000, 'x')
        + " end\n\nII\n\nSome words\xC3";
    return {
        { "quixote", quixote, ENCODING_UTF8 },
        { "cristo-lf", without_carriage_returns(cristo), ENCODING_UTF8 },
        { "pinocchio-latin1", as_latin1(pinocchio), ENCODING_LATIN1 },
        { "koenigin", koenigin + koenigin + koenigin, ENCODING_UTF8 },
        { "short", short_lines, ENCODING_LATIN1 },
        { "odd", odd, ENCODING_UTF8 },
    };
}

struct Layout {
    std::vector<LineEntry> lines;
    std::vector<Heading> headings;
};

void expect_same(const Layout& a, const Layout& b)
{
    ASSERT_EQ(a.lines.size(), b.lines.size());
    for (size_t k = 0; k < a.lines.size(); k++) {
        ASSERT_EQ(a.lines[k].start_and_lead, b.lines[k].start_and_lead) << "line " << k;
        ASSERT_EQ(a.lines[k].end_and_justifiable, b.lines[k].end_and_justifiable) << "line " << k;
    }
    ASSERT_EQ(a.headings.size(), b.headings.size());
    for (size_t k = 0; k < a.headings.size(); k++) {
        EXPECT_EQ(a.headings[k].offset, b.headings[k].offset) << k;
        EXPECT_EQ(a.headings[k].title, b.headings[k].title) << k;
        EXPECT_EQ(a.headings[k].part, b.headings[k].part) << k;
        EXPECT_EQ(a.headings[k].numbered, b.headings[k].numbered) << k;
    }
}

class SlicedLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video.ok());
        ASSERT_TRUE(layout_font::make(font, dir.file("font.bmp"), GLYPH, HEIGHT));
        renderer.set_font(&font);
        renderer.set_viewport_width(WIDTH);
        renderer.set_viewport_height(240);
    }

    void start(const Book& book, bool joined)
    {
        renderer.set_paragraphs(joined ? BookChoices::PARAGRAPHS_JOINED : BookChoices::PARAGRAPHS_LINES);
        renderer.reset();
        BookBytes bytes;
        bytes.append(book.bytes.data(), book.bytes.size());
        renderer.start_book(bytes, book.encoding);
    }

    Layout renderer_layout()
    {
        Layout layout;
        for (int k = 0; k < renderer.get_line_count(); k++)
            layout.lines.push_back(renderer.line_entry(k));
        layout.headings = renderer.get_headings();
        return layout;
    }

    // The pass run by itself, stopping every `slice` bytes.
    Layout sliced(const Book& book, bool joined, size_t slice)
    {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(book.bytes.data());
        const LayoutStyle style = { &font, WIDTH, 0, false, true, false };
        wrap_rule::Wrapping joining = wrap_rule::Wrapping();
        if (joined)
            joining = wrap_rule::find_wrapping(bytes, book.bytes.size(), book.encoding == ENCODING_UTF8);
        LineIndex index;
        HeadingFinder headings;
        headings.start(book.encoding == ENCODING_UTF8);
        LayoutPass pass(bytes, book.bytes.size(), 0, book.encoding, style, joining, index, headings);
        for (size_t limit = slice; !pass.run_to(limit); limit += slice) {
        }
        Layout layout;
        for (int k = 0; k < index.count(); k++)
            layout.lines.push_back(index.at(k));
        layout.headings = headings.found();
        return layout;
    }

    fixture::SdlVideo video;
    TempDir dir;
    BitmapFont font;
    Options options;
    PlainTextRenderer renderer { &options };
};

}

TEST_F(SlicedLayoutTest, SlicesOfAnySizeGiveTheLinesAndChaptersOfALayoutAtOnce)
{
    for (const Book& book : books()) {
        ASSERT_GT(book.bytes.size(), 2000u) << book.name;
        for (bool joined : { false, true }) {
            SCOPED_TRACE(book.name + (joined ? " joined" : " lines"));
            const Layout whole = sliced(book, joined, book.bytes.size());
            EXPECT_GT(whole.lines.size(), 100u);
            for (size_t slice : { 1, 2, 3, 7, 64, 1000, 4096, 32768, 100000 })
                expect_same(sliced(book, joined, slice), whole);
        }
    }
}

TEST_F(SlicedLayoutTest, ABookLaidOutWhileTheReaderRestsIsTheBookLaidOutAtOnce)
{
    for (const Book& book : books()) {
        for (bool joined : { false, true }) {
            SCOPED_TRACE(book.name + (joined ? " joined" : " lines"));
            start(book, joined);
            renderer.lay_out_all();
            const Layout whole = renderer_layout();
            std::vector<float> percents;
            for (size_t offset = 0; offset < book.bytes.size(); offset += book.bytes.size() / 7) {
                renderer.go_to_offset(static_cast<uint32_t>(offset));
                percents.push_back(renderer.get_percent());
            }

            start(book, joined);
            int slices = 1;
            while (!renderer.lay_out_more())
                slices++;
            EXPECT_EQ(slices, static_cast<int>(book.bytes.size() / (32 * 1024)) + 1);
            expect_same(renderer_layout(), whole);
            size_t k = 0;
            for (size_t offset = 0; offset < book.bytes.size(); offset += book.bytes.size() / 7) {
                renderer.go_to_offset(static_cast<uint32_t>(offset));
                EXPECT_EQ(renderer.get_percent(), percents[k++]) << offset;
            }
        }
    }
}

// A place far ahead is laid out first, in a window from a little before it, with the lines the
// whole book's layout has there; until the layout is finished its per cent is the share of the
// bytes before it. Pages forward and back from it are those of the whole layout, and when the
// layout from the start comes that far the page stays where it is.
TEST_F(SlicedLayoutTest, APlaceIsLaidOutFirstWithTheLinesOfTheWholeBook)
{
    for (Book book : books()) {
        // Long enough for the place to lie far beyond the first slices.
        const std::string once = book.bytes;
        while (book.bytes.size() < 300000)
            book.bytes += once;
        for (bool joined : { false, true }) {
            SCOPED_TRACE(book.name + (joined ? " joined" : " lines"));
            start(book, joined);
            renderer.lay_out_all();
            const Layout whole = renderer_layout();
            auto whole_line = [&](uint32_t offset) {
                int k = 0;
                while (k + 1 < static_cast<int>(whole.lines.size()) && whole.lines[k + 1].start() <= offset)
                    k++;
                return k;
            };
            const int page = renderer.get_lines_per_page();
            for (double share : { 0.5, 0.93 }) {
                const uint32_t place = static_cast<uint32_t>(book.bytes.size() * share);
                start(book, joined);
                renderer.go_to_offset(place);
                EXPECT_EQ(renderer.laid_out_bytes(), 0u);
                EXPECT_FALSE(renderer.is_laid_out());
                const int top = whole_line(place);
                ASSERT_EQ(renderer.top_offset(), whole.lines[top].start());
                EXPECT_NEAR(renderer.get_percent(), 100.0 * whole.lines[top].start() / book.bytes.size(), 0.001);
                // Every line shown is the whole layout's line there.
                const int first = whole_line(renderer.line_entry(0).start());
                for (int k = 0; k < renderer.get_line_count(); k++) {
                    ASSERT_EQ(renderer.line_entry(k).start_and_lead, whole.lines[first + k].start_and_lead) << k;
                    ASSERT_EQ(renderer.line_entry(k).end_and_justifiable, whole.lines[first + k].end_and_justifiable) << k;
                }
                // Pages back past the window's first line and forward past its last.
                for (int step = 0; step < 12; step++) {
                    const int expected = std::max(0, whole_line(renderer.top_offset()) - page);
                    renderer.prev_page();
                    ASSERT_EQ(renderer.top_offset(), whole.lines[expected].start()) << step;
                }
                for (int step = 0; step < 30; step++) {
                    const int last_top = static_cast<int>(whole.lines.size()) - page;
                    const int expected = std::min(last_top, whole_line(renderer.top_offset()) + page);
                    renderer.next_page();
                    ASSERT_EQ(renderer.top_offset(), whole.lines[expected].start()) << step;
                }
                const uint32_t kept = renderer.top_offset();
                while (!renderer.lay_out_more()) {
                }
                EXPECT_TRUE(renderer.is_laid_out());
                EXPECT_EQ(renderer.top_offset(), kept);
                EXPECT_EQ(renderer.get_position(), whole_line(kept) * HEIGHT);
                expect_same(renderer_layout(), whole);
            }

            // The end, at once; but a place in a line longer than 64 KB is laid out from the start.
            start(book, joined);
            renderer.go_to_share(100.0f);
            EXPECT_EQ(renderer.top_offset(), whole.lines[whole.lines.size() - page].start());
            EXPECT_EQ(renderer.laid_out_bytes(), book.name == "odd" ? book.bytes.size() : 0u);
        }
    }
}

// A UTF-16 book, turned into UTF-8 when it is read, opened and laid out in slices as the reader does
// or loaded at once: the same lines, chapters and per cents, little-endian and big-endian, with CR LF.
TEST_F(SlicedLayoutTest, AUtf16BookOpenedInSlicesIsTheBookLoadedAtOnce)
{
    const std::string ascii = without_carriage_returns(books()[0].bytes.substr(3, 120000));
    for (int encoding : { ENCODING_UTF16LE, ENCODING_UTF16BE }) {
        SCOPED_TRACE(encoding);
        std::string utf16 = encoding == ENCODING_UTF16LE ? "\xFF\xFE" : "\xFE\xFF";
        for (char c : ascii) {
            const char unit[2] = { c, 0 };
            if (c == '\n')
                utf16 += encoding == ENCODING_UTF16LE ? std::string("\r\0", 2) : std::string("\0\r", 2);
            utf16 += encoding == ENCODING_UTF16LE ? std::string(unit, 2) : std::string(1, 0) + c;
        }
        test_files::write_file(dir.file("book16.txt"), utf16);
        Text text;
        text.set_renderer(&renderer);
        text.set_font(&font);
        text.set_viewport_width(WIDTH);
        text.set_viewport_height(240);
        text.set_file(dir.file("book16.txt"), encoding);
        ASSERT_EQ(text.load(), Text::LOAD_WHOLE);
        const Layout whole = renderer_layout();
        EXPECT_GT(whole.lines.size(), 1000u);
        EXPECT_GT(whole.headings.size(), 10u);
        renderer.go_to_offset(whole.lines[whole.lines.size() / 2].start());
        const float percent = renderer.get_percent();

        ASSERT_EQ(text.open(), Text::LOAD_WHOLE);
        while (!text.lay_out_more()) {
        }
        expect_same(renderer_layout(), whole);
        renderer.go_to_offset(whole.lines[whole.lines.size() / 2].start());
        EXPECT_EQ(renderer.get_percent(), percent);
    }
}
