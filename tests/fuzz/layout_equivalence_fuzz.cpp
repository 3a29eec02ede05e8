// Lays the same bytes out both ways and compares them line by line: the one-pass layout of the
// renderer, read straight from the bytes, and the line-by-line layout (each source line converted
// and cut with LineInfo::process_text), which must agree on every character and every break.
// A book whose wrapped lines are joined is compared with its paragraphs' text: each line of a
// paragraph decoded on its own (as far as its first code 0) and the lines joined by one blank.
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
    }

    std::vector<std::u16string> texts;

private:
    const std::string& book;
    int encoding;
    bool indent;
};

// The texts of the book's paragraphs, joined by the wrap rule as the renderer joins them.
std::vector<std::u16string> joined_paragraphs(const std::string& book, int encoding, bool indent)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(book.data());
    const bool utf8 = encoding == ENCODING_UTF8;
    ParagraphTexts sink(book, encoding, indent);
    std::vector<TextSpan> spans;
    ParagraphJoiner joiner(bytes, utf8, wrap_rule::find_wrapping(bytes, book.size(), utf8), sink, spans);
    for (size_t begin = 0;;) {
        const size_t feed = book.find('\n', begin);
        const size_t end = feed == std::string::npos ? book.size() : feed;
        joiner.add_line(static_cast<uint32_t>(begin), static_cast<uint32_t>(end));
        if (feed == std::string::npos)
            break;
        begin = feed + 1;
    }
    joiner.finish();
    return sink.texts;
}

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
        const std::vector<std::u16string> paragraphs = joined_paragraphs(book, encoding, indent);
        for (size_t k = 0; k < paragraphs.size(); k++)
            lay_out_line_by_line(paragraphs[k], texts, justifiable);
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
