// Real wrapped books of our own making, laid out with their lines joined, against the same texts
// with their paragraphs joined by hand: the sample books and Debian's licence texts, wrapped by
// fold and fmt, in UTF-8 and ISO 8859-1, with LF and CR LF line ends.

#include "data/BookChoices.h"
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "graphics/GlyphTable.h"
#include "support/FixtureImages.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"
#include "text/BookBytes.h"
#include "text/LineInfo.h"
#include "text/PlainTextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::string RUN_DIR = VELLUM_RUN_DIR;
const std::string SOURCE_DIR = VELLUM_SOURCE_DIR;

// The output of a shell command fed `input`.
std::string filtered(const std::string& command, const std::string& input)
{
    TempDir dir;
    test_files::write_file(dir.file("in"), input);
    const std::string full = command + " < '" + dir.file("in") + "' > '" + dir.file("out") + "'";
    EXPECT_EQ(std::system(full.c_str()), 0) << full;
    return test_files::read_file(dir.file("out"));
}

std::string with_crlf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// UTF-8 whose characters all lie below U+0100, as ISO 8859-1.
std::string latin1_of(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size(); i++) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b >= 0xC0 && i + 1 < utf8.size()) {
            out += static_cast<char>(((b & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

// A licence text with each run of lines between empty lines joined into one paragraph a line,
// except boxes and underlined headings, which are kept line by line.
std::string unwrapped_licence(const std::string& text)
{
    std::vector<std::vector<std::string>> blocks(1);
    size_t at = 0;
    while (at < text.size()) {
        size_t feed = text.find('\n', at);
        if (feed == std::string::npos)
            feed = text.size();
        std::string line = text.substr(at, feed - at);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        if (line.empty()) {
            if (!blocks.back().empty())
                blocks.emplace_back();
        } else {
            blocks.back().push_back(line);
        }
        at = feed + 1;
    }
    std::string out;
    for (const std::vector<std::string>& block : blocks) {
        if (block.empty())
            continue;
        bool keep = false;
        for (const std::string& line : block)
            keep = keep || line.find_first_not_of(" *-=") == std::string::npos || line[line.find_first_not_of(' ')] == '*';
        for (size_t k = 0; k < block.size(); k++) {
            const size_t text_start = k == 0 || keep ? 0 : block[k].find_first_not_of(' ');
            out += (k == 0 ? "" : keep ? "\n" : " ") + block[k].substr(text_start);
        }
        out += "\n\n";
    }
    return out;
}

class JoinedBooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        font.load(RUN_DIR + "/fonts/DejaVu_Serif.bmp", glyph_table::short_form());
        ASSERT_TRUE(font.loaded());
        options.set_justify(true);
        options.set_indent(true);
    }

    // The laid-out lines of a book, each as its characters.
    std::vector<std::u16string> lay_out(const std::string& book, int encoding, bool join)
    {
        PlainTextRenderer renderer(&options);
        renderer.set_font(&font);
        renderer.set_viewport_width(320);
        renderer.set_viewport_height(240);
        renderer.set_paragraphs(join ? BookChoices::PARAGRAPHS_JOINED : BookChoices::PARAGRAPHS_LINES);
        renderer.reset();
        BookBytes bytes;
        bytes.append(book.data(), book.size());
        renderer.add_book(bytes, encoding);
        std::vector<std::u16string> lines;
        for (int k = 0; k < renderer.get_line_count(); k++) {
            const LineInfo* line = renderer.get_line(k);
            std::u16string text;
            for (int c = 0; c < line->get_count(); c++)
                text.push_back(static_cast<char16_t>(line->get_char(c)));
            lines.push_back(text);
        }
        return lines;
    }

    fixture::SdlVideo video;
    BitmapFont font;
    Options options;
};

struct Source {
    std::string name;
    std::string text; // UTF-8, a paragraph a line
    bool latin1;       // also tried as ISO 8859-1
};

std::vector<Source> sources()
{
    std::vector<Source> out = {
        { "button_guide", test_files::read_file(SOURCE_DIR + "/resources/books/button_guide.txt"), false },
        { "guia_de_botones", test_files::read_file(SOURCE_DIR + "/resources/books/guia_de_botones.txt"), true },
        { "el_reloj_de_la_plaza", test_files::read_file(SOURCE_DIR + "/resources/books/latin1/el_reloj_de_la_plaza.txt"), true },
        { "die_koenigin_am_fenster", test_files::read_file(SOURCE_DIR + "/tests/fixtures/books/die_koenigin_am_fenster.txt"), true },
        { "the_keepers_year", test_files::read_file(RUN_DIR + "/books/the_keepers_year.txt"), false },
    };
    for (const char* licence : { "GPL-3", "GPL-2", "Apache-2.0", "LGPL-2.1", "MPL-1.1", "MPL-2.0", "GFDL-1.3", "Artistic" }) {
        const std::string text = test_files::read_file(std::string("/usr/share/common-licenses/") + licence);
        if (!text.empty())
            out.push_back({ licence, unwrapped_licence(text), false });
    }
    for (const Source& source : out)
        EXPECT_FALSE(source.text.empty()) << source.name;
    return out;
}

TEST_F(JoinedBooksTest, WrappedBooksLayOutAsTheirTextJoinedByHand)
{
    struct Wrapper {
        const char* command;
        // How the text joined by hand is made from the source: fmt without -s joins lines itself,
        // so its own paragraphs, joined again, are the text joined by hand.
        const char* rejoin;
    };
    const std::vector<Wrapper> wrappers = {
        { "fold -s -w 72", nullptr },
        { "fmt -s -w 75", nullptr },
        { "fmt -w 75", "fmt -w 2500" },
    };
    for (const Source& source : sources()) {
        for (const Wrapper& wrapper : wrappers) {
            const std::string wrapped_utf8 = filtered(wrapper.command, source.text);
            const std::string by_hand_utf8 = wrapper.rejoin ? filtered(wrapper.rejoin, wrapped_utf8) : source.text;
            for (int encoding : { ENCODING_UTF8, ENCODING_LATIN1 }) {
                if (encoding == ENCODING_LATIN1 && !source.latin1)
                    continue;
                const std::string wrapped = encoding == ENCODING_LATIN1 ? latin1_of(wrapped_utf8) : wrapped_utf8;
                const std::string by_hand = encoding == ENCODING_LATIN1 ? latin1_of(by_hand_utf8) : by_hand_utf8;
                const double expected = static_cast<double>(lay_out(by_hand, encoding, false).size());
                const std::string what = source.name + ", " + wrapper.command + (encoding ? ", UTF-8" : ", ISO 8859-1");
                const std::vector<std::u16string> as_lines = lay_out(wrapped, encoding, false);
                const std::vector<std::u16string> joined = lay_out(wrapped, encoding, true);
                EXPECT_NEAR(static_cast<double>(joined.size()), expected, expected * 0.02) << what;
                EXPECT_GT(static_cast<double>(as_lines.size()), expected * 1.15) << what << ": wrapped, it had stubs";
                EXPECT_EQ(lay_out(with_crlf(wrapped), encoding, true).size(), joined.size()) << what << ", CR LF";
            }
        }
    }
}

TEST_F(JoinedBooksTest, UnwrappedBooksLayOutLineForLineAsBefore)
{
    for (const Source& source : sources()) {
        EXPECT_EQ(lay_out(source.text, ENCODING_UTF8, true), lay_out(source.text, ENCODING_UTF8, false)) << source.name;
        const std::string crlf = with_crlf(source.text);
        EXPECT_EQ(lay_out(crlf, ENCODING_UTF8, true), lay_out(crlf, ENCODING_UTF8, false)) << source.name << ", CR LF";
    }
}

TEST_F(JoinedBooksTest, VerseHeadingsAndDialogueStayAsWritten)
{
    // The bundled wrapped book, as it comes, against its text joined by hand: line for line.
    const std::string wrapped = test_files::read_file(SOURCE_DIR + "/resources/books/die_koenigin_am_fenster.txt");
    const std::string by_hand = test_files::read_file(SOURCE_DIR + "/tests/fixtures/books/die_koenigin_am_fenster.txt");
    ASSERT_FALSE(wrapped.empty());
    std::vector<std::u16string> expected = lay_out(by_hand, ENCODING_UTF8, false);
    // Joined, a heading is no paragraph: the book's title and its chapters' numbers are not indented.
    int headings = 0;
    for (std::u16string& line : expected) {
        if (line == u"   DIE K\u00D6NIGIN AM FENSTER" || line == u"   II" || line == u"   III") {
            line.erase(0, 3);
            headings++;
        }
    }
    ASSERT_EQ(headings, 3);
    EXPECT_EQ(lay_out(wrapped, ENCODING_UTF8, true), expected);
    EXPECT_EQ(lay_out(with_crlf(wrapped), ENCODING_UTF8, true).size(), expected.size());
    const std::vector<std::u16string> lines = lay_out(wrapped, ENCODING_UTF8, true);
    bool verse = false;
    for (const std::u16string& line : lines)
        verse = verse || line == u"    Der Wind geht \u00FCber Wasser,";
    EXPECT_TRUE(verse);
}

// The lines of a paragraph wrapped by fold, the last word of its third line replaced by `odd`.
std::vector<std::string> paragraph_with(const std::string& odd)
{
    std::string words;
    for (int k = 0; k < 120; k++)
        words += "word" + std::to_string(k) + " ";
    const std::string wrapped = filtered("fold -s -w 72", words + "LASTWORD\n");
    std::vector<std::string> lines;
    for (size_t at = 0; at < wrapped.size();) {
        const size_t feed = wrapped.find('\n', at);
        lines.push_back(wrapped.substr(at, feed - at));
        at = feed + 1;
    }
    std::string& third = lines[2];
    const size_t text_end = third.find_last_not_of(' ') + 1;
    const size_t last_word = third.rfind(' ', text_end - 1) + 1;
    third.replace(last_word, text_end - last_word, odd);
    return lines;
}

// Odd bytes at the end of a joined line end only their own line's text, never the paragraph's, and
// no UTF-8 sequence takes in the joint: the paragraph reads as its lines decoded one by one and
// joined by one blank, with LF and CR LF ends.
TEST_F(JoinedBooksTest, OddBytesAtAJointEndNoParagraph)
{
    const struct {
        const char* what;
        std::string odd;
        std::u16string read;
    } cases[] = {
        { "an overlong zero in a word", "ab\xC0\x80" "cd", u"ab" },
        { "a lone lead byte", "ab\xC3", u"ab\u00C0" },
        { "an ISO 8859-1 letter", "caf\xE9", u"caf\u9000" },
        { "a four-byte lead cut short", "ab\xF0\x9F", u"ab\uFFFD" },
        { "U+10000", "ab\xF0\x90\x80\x80" "cd", u"ab\uFFFDcd" },
    };
    options.set_indent(false);
    for (const auto& c : cases) {
        const std::vector<std::string> lines = paragraph_with(c.odd);
        std::string book;
        std::u16string expected;
        for (size_t k = 0; k < lines.size(); k++) {
            book += lines[k] + "\n";
            std::string text = lines[k].substr(0, lines[k].find_last_not_of(' ') + 1);
            if (k == 2)
                text = text.substr(0, text.size() - c.odd.size());
            expected += std::u16string(text.begin(), text.end()) + (k == 2 ? c.read : u"") + (k + 1 < lines.size() ? u" " : u"");
        }
        for (const std::string& ends : { book, with_crlf(book) }) {
            std::u16string read;
            for (const std::u16string& line : lay_out(ends + "\n" + ends, ENCODING_UTF8, true)) {
                if (line.empty())
                    break;
                read += (read.empty() ? u"" : u" ") + line;
            }
            // The paragraph's last line keeps its carriage return, as any line not joined does.
            if (!read.empty() && read.back() == u'\r')
                read.pop_back();
            EXPECT_EQ(read, expected) << c.what << (ends.size() > book.size() ? ", CR LF" : "");
        }
    }
}

// Sentences set two blanks apart, as many books are: a line that begins where the line before
// broke begins with the second blank, as lines always have; with "No blank at the start of a line"
// none does, joined or not, and no text is lost.
TEST_F(JoinedBooksTest, WithTrimmedStartsNoLineBeginsWithABlank)
{
    std::string prose;
    for (int k = 0; k < 300; k++)
        prose += "Sentence number " + std::to_string(k) + " ends here.  ";
    const std::string book = filtered("fold -s -w 72", prose + "\n") + "\n" + prose + "\n";
    options.set_indent(false);
    for (bool join : { false, true }) {
        SCOPED_TRACE(join ? "joined" : "line by line");
        int blank_starts = 0;
        for (const std::u16string& line : lay_out(book, ENCODING_UTF8, join))
            blank_starts += !line.empty() && line[0] == u' ';
        EXPECT_GT(blank_starts, 0);
        options.set_trim_line_starts(true);
        size_t letters = 0;
        for (const std::u16string& line : lay_out(book, ENCODING_UTF8, join)) {
            EXPECT_TRUE(line.empty() || line[0] != u' ') << std::string(line.begin(), line.end());
            for (char16_t c : line)
                letters += c != u' ';
        }
        EXPECT_EQ(letters, static_cast<size_t>(std::count_if(book.begin(), book.end(), [](char c) { return c != ' ' && c != '\n'; })));
        options.set_trim_line_starts(false);
    }
}

}
