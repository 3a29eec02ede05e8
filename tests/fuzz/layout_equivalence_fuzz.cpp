// Lays the same bytes out both ways and compares them line by line: the one-pass layout of the
// renderer, read straight from the bytes, and the line-by-line layout (each source line converted
// and cut with LineInfo::process_text), which must agree on every character and every break.
//
// Input: byte 0 = flags (bit 0 UTF-8, bit 1 indentation), byte 1 = the column's width less 16 (so
// -16 to 239 pixels), byte 2 = font, the rest = the book, cut into source lines at its line feeds.
#include "FuzzSupport.h"
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "graphics/GlyphTable.h"
#include "graphics/Unicode.h"
#include "text/LineInfo.h"
#include "text/PlainTextRenderer.h"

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

// The line-by-line layout of one source line: indented as the renderer indents it, converted, and
// cut line after line.
void lay_out_line_by_line(const std::string& line, int encoding, bool indent, std::vector<std::u16string>& texts,
    std::vector<bool>& justifiable)
{
    const std::string indented = indent && line.size() >= 2 && line[0] != ' ' ? "   " + line : line;
    unsigned short* wide = encoding == ENCODING_UTF8
        ? util::utf8_to_unicode(indented.c_str())
        : util::latin1_to_unicode(indented.data(), 0, static_cast<int>(std::strlen(indented.c_str())));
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
    delete[] wide;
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

    Options options;
    options.set_indent(indent);
    options.set_margin(0);
    PlainTextRenderer renderer(&options);
    renderer.set_font(fonts[header[2] % FONTS]);
    renderer.set_viewport_width(static_cast<int>(header[1]) - 16);
    renderer.set_viewport_height(240);
    renderer.reset();

    std::vector<std::u16string> texts;
    std::vector<bool> justifiable;
    size_t begin = 0;
    for (;;) {
        const size_t feed = book.find('\n', begin);
        const std::string line = book.substr(begin, feed == std::string::npos ? std::string::npos : feed - begin);
        renderer.add_line(line, encoding);
        lay_out_line_by_line(line, encoding, indent, texts, justifiable);
        if (feed == std::string::npos)
            break;
        begin = feed + 1;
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
