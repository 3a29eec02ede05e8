// Lays the same bytes out both ways and compares them line by line: the one-pass layout of the
// renderer, read straight from the bytes, and the line-by-line layout (each source line converted
// and cut with LineInfo::process_text), which must agree on every character and every break.
// A book whose wrapped lines are joined is compared with its paragraphs' text: each line of a
// paragraph decoded on its own (as far as its first code 0) and the lines joined by one blank; the
// lines of a heading, which the heading finder holds back until it knows, each a paragraph of its
// own, never indented or stretched.
//
// Input: byte 0 = flags (bit 0 UTF-8, bit 1 indentation, bit 2 the whole book handed over at once,
// bit 3 its wrapped lines joined, bit 4 no blank at the start of a line), byte 1 = the column's width less 16 (so -16 to 239 pixels),
// byte 2 = font, the rest = the book, cut into source lines at its line feeds.
#include "FuzzSupport.h"
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "graphics/GlyphTable.h"
#include "graphics/Unicode.h"
#include "data/BookChoices.h"
#include "text/BookBytes.h"
#include "text/HeadingFinder.h"
#include "text/LineInfo.h"
#include "text/ParagraphJoiner.h"
#include "text/PlainTextRenderer.h"
#include "text/WrapRule.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

const size_t HEADER = 3;
const int GLYPHS = 144;
const int FONTS = 3;
BitmapFont* fonts[FONTS];

// Widths cycling through 40, 90 and 3 pixels, as in the input that first showed the two layouts
// apart; every glyph 6 pixels wide; and widths of 0 to 8, a fifth of the glyphs taking no room.
void make_fonts()
{
    std::vector<int> cycling;
    std::vector<int> varied;
    for (int k = 0; k < GLYPHS; k++) {
        const int cycle[] = { 40, 90, 3 };
        cycling.push_back(cycle[k % 3]);
        varied.push_back(k % 5 == 0 ? 0 : (k * 7) % 9);
    }
    fuzz_support::write_font_bmp("cycling.bmp", cycling, 9);
    fuzz_support::write_font_bmp("uniform.bmp", std::vector<int>(GLYPHS, 6), 9);
    fuzz_support::write_font_bmp("varied.bmp", varied, 9);
    const char* files[FONTS] = { "cycling.bmp", "uniform.bmp", "varied.bmp" };
    for (int i = 0; i < FONTS; i++) {
        fonts[i] = new BitmapFont();
        fonts[i]->load(files[i], glyph_table::short_form());
        fuzz_support::require(fonts[i]->loaded(), "the fuzzing fonts load");
    }
}

// The codes of `bytes` as a wide string, up to its first code 0.
std::u16string decoded(const std::string& bytes, int encoding)
{
    const char* text = bytes.c_str();
    unsigned short* wide = encoding == ENCODING_UTF8 ? util::utf8_to_unicode(text)
                                                     : util::latin1_to_unicode(text, 0, static_cast<int>(std::strlen(text)));
    std::u16string codes;
    for (const unsigned short* p = wide; *p; p++)
        codes.push_back(static_cast<char16_t>(*p));
    delete[] wide;
    return codes;
}

// The line-by-line layout of one text: cut line after line.
void lay_out_line_by_line(std::u16string text, std::vector<std::u16string>& texts, std::vector<bool>& justifiable)
{
    unsigned short* wide = reinterpret_cast<unsigned short*>(&text[0]);
    int first = 0;
    do {
        LineInfo one;
        first = one.process_text(wide, first);
        std::u16string codes;
        for (int k = 0; k < one.get_count(); k++)
            codes.push_back(static_cast<char16_t>(one.get_char(k)));
        texts.push_back(codes);
        justifiable.push_back(one.is_justifiable());
    } while (first != -1);
}

// Indented as the renderer indents a source line or a paragraph that begins with it.
std::u16string indented(const std::string& line, bool indent, const std::u16string& text)
{
    return indent && line.size() >= 2 && line[0] != ' ' ? u"   " + text : text;
}

// Collects the paragraphs a joiner hands on, each as the text of its spans joined by one blank.
class ParagraphTexts : public ParagraphSink {
public:
    ParagraphTexts(const std::string& book, int encoding, bool indent)
        : book(book)
        , encoding(encoding)
        , indent(indent)
    {
    }
    void paragraph(const TextSpan* spans, int count)
    {
        std::u16string text;
        for (int k = 0; k < count; k++) {
            const std::string span = book.substr(spans[k].begin, spans[k].end - spans[k].begin);
            text += (k > 0 ? u" " : u"") + decoded(span, encoding);
        }
        const std::string first = book.substr(spans[0].begin, spans[0].end - spans[0].begin);
        // A paragraph of lines is indented unless it begins with a blank; a line alone as any line.
        texts.push_back(count > 1 ? (indent && first[0] != ' ' ? u"   " + text : text) : indented(first, indent, text));
        headings.push_back(false);
    }
    void as_written(const std::string& line)
    {
        texts.push_back(indented(line, indent, decoded(line, encoding)));
        headings.push_back(false);
    }
    void heading_line(const std::string& line)
    {
        texts.push_back(decoded(line, encoding));
        headings.push_back(true);
    }

    std::vector<std::u16string> texts;
    std::vector<bool> headings;

private:
    const std::string& book;
    int encoding;
    bool indent;
};

struct Line {
    uint32_t begin;
    uint32_t end;
};

// The book's paragraphs joined by the wrap rule, and its headings' lines kept apart, as the renderer
// lays them out: a line the joiner carries on a paragraph is text to the finder; one that begins a
// paragraph is the finder's first, and while the finder holds lines they wait here.
class JoinedParagraphs {
public:
    JoinedParagraphs(const std::string& book, int encoding, bool indent)
        : book(book)
        , bytes(reinterpret_cast<const unsigned char*>(book.data()))
        , sink(book, encoding, indent)
        , wrapping(wrap_rule::find_wrapping(bytes, book.size(), encoding == ENCODING_UTF8))
        , joiner(bytes, encoding == ENCODING_UTF8, wrapping, sink, spans)
    {
        finder.start(encoding == ENCODING_UTF8);
    }

    ParagraphTexts& lay_out()
    {
        // A book found not wrapped is laid out a line at a time, as when its lines are not joined.
        if (wrapping.width == 0) {
            joiner.finish();
            for (size_t begin = 0;;) {
                const size_t feed = book.find('\n', begin);
                const std::string line = book.substr(begin, feed == std::string::npos ? std::string::npos : feed - begin);
                sink.as_written(line);
                if (feed == std::string::npos)
                    return sink;
                begin = feed + 1;
            }
        }
        for (size_t begin = 0;;) {
            const size_t feed = book.find('\n', begin);
            const Line line = { static_cast<uint32_t>(begin), static_cast<uint32_t>(feed == std::string::npos ? book.size() : feed) };
            if (!held.empty()) {
                const bool holds = finder.line(bytes, line.begin, line.end);
                release(holds ? finder.held_from() : 0xFFFFFFFFu);
                if (holds)
                    held.push_back(line);
                else
                    joiner.add_line(line.begin, line.end);
            } else if (joiner.add_line(line.begin, line.end, has_zero(line))) {
                finder.continued_line(line.end - line.begin);
            } else if (finder.line(bytes, line.begin, line.end)) {
                joiner.take_back();
                held.push_back(line);
            }
            if (feed == std::string::npos)
                break;
            begin = feed + 1;
        }
        finder.finish();
        release(0xFFFFFFFFu);
        joiner.finish();
        return sink;
    }

private:
    bool has_zero(const Line& line) const { return std::memchr(bytes + line.begin, 0, line.end - line.begin) != nullptr; }

    void release(uint32_t limit)
    {
        while (!held.empty() && held.front().begin < limit) {
            const Line line = held.front();
            held.erase(held.begin());
            if (line.begin < finder.heading_lines_end()) {
                joiner.finish();
                sink.heading_line(book.substr(line.begin, line.end - line.begin));
            } else {
                joiner.add_line(line.begin, line.end);
            }
        }
    }

    const std::string& book;
    const unsigned char* bytes;
    ParagraphTexts sink;
    const wrap_rule::Wrapping wrapping;
    std::vector<TextSpan> spans;
    ParagraphJoiner joiner;
    HeadingFinder finder;
    std::vector<Line> held;
};

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::enter_scratch_folder();
    fuzz_support::screen();
    make_fonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    uint8_t header[HEADER] = { 0 };
    for (size_t i = 0; i < HEADER && i < size; i++)
        header[i] = data[i];
    const size_t book_start = size < HEADER ? size : HEADER;
    const std::string book(reinterpret_cast<const char*>(data) + book_start, size - book_start);
    const int encoding = (header[0] & 1) ? ENCODING_UTF8 : ENCODING_LATIN1;
    const bool indent = (header[0] & 2) != 0;

    const bool whole_book = (header[0] & 4) != 0;
    const bool joined = (header[0] & 8) != 0;

    Options options;
    options.set_indent(indent);
    options.set_trim_line_starts((header[0] & 16) != 0);
    options.set_margin(0);
    PlainTextRenderer renderer(&options);
    renderer.set_font(fonts[header[2] % FONTS]);
    renderer.set_viewport_width(static_cast<int>(header[1]) - 16);
    renderer.set_viewport_height(240);
    renderer.set_paragraphs(joined ? BookChoices::PARAGRAPHS_JOINED : BookChoices::PARAGRAPHS_LINES);
    renderer.reset();

    std::vector<std::u16string> texts;
    std::vector<bool> justifiable;
    if (joined) {
        JoinedParagraphs joining(book, encoding, indent);
        const ParagraphTexts& paragraphs = joining.lay_out();
        for (size_t k = 0; k < paragraphs.texts.size(); k++) {
            const size_t first = justifiable.size();
            lay_out_line_by_line(paragraphs.texts[k], texts, justifiable);
            for (size_t line = first; paragraphs.headings[k] && line < justifiable.size(); line++)
                justifiable[line] = false;
        }
    } else {
        for (size_t begin = 0;;) {
            const size_t feed = book.find('\n', begin);
            const std::string line = book.substr(begin, feed == std::string::npos ? std::string::npos : feed - begin);
            if (!whole_book)
                renderer.add_line(line, encoding);
            lay_out_line_by_line(indented(line, indent, decoded(line, encoding)), texts, justifiable);
            if (feed == std::string::npos)
                break;
            begin = feed + 1;
        }
    }
    if (whole_book || joined) {
        BookBytes bytes;
        bytes.append(book.data(), book.size());
        renderer.add_book(bytes, encoding);
    }

    fuzz_support::require(renderer.get_line_count() == static_cast<int>(texts.size()), "both layouts give as many lines");
    for (int k = 0; k < renderer.get_line_count(); k++) {
        const LineInfo* line = renderer.get_line(k);
        std::u16string codes;
        for (int c = 0; c < line->get_count(); c++)
            codes.push_back(static_cast<char16_t>(line->get_char(c)));
        fuzz_support::require(codes == texts[k], "both layouts put the same characters on each line");
        fuzz_support::require(line->is_justifiable() == justifiable[k], "both layouts end each line the same way");
    }
    return 0;
}
