// Lays the same book out at once and a slice at a time, from its start and from a place far into
// it, and requires the same lines, chapters and pages everywhere: the pass stopped every few bytes
// gives the whole layout's lines and headings; a book opened at a place shows the lines the whole
// layout has there, moves page by page and line by line to the same tops, and keeps its page when
// the layout from the start reaches it.
//
// Input: byte 0 = flags (bit 0 UTF-8, bit 1 wrapped lines joined, bit 2 indentation, bit 3
// justified), byte 1 = the pass's slice less 1, byte 2 = the place, in 256ths of the book,
// byte 3 = four moves of two bits each, the rest = a piece of book, repeated to 160 KB so that the
// place lies beyond what a first slice lays out.
#include "FuzzSupport.h"
#include "data/BookChoices.h"
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "graphics/GlyphTable.h"
#include "text/BookBytes.h"
#include "text/HeadingFinder.h"
#include "text/LayoutPass.h"
#include "text/LayoutStyle.h"
#include "text/LineIndex.h"
#include "text/PlainTextRenderer.h"
#include "text/WrapRule.h"

#include <string>
#include <vector>

namespace {

const size_t HEADER = 4;
const size_t BOOK_SIZE = 160 * 1024;
BitmapFont* font;

void make_font()
{
    std::vector<int> varied;
    for (int k = 0; k < glyph_table::SHORT_SIZE; k++)
        varied.push_back(k % 5 == 0 ? 0 : 1 + (k * 7) % 9);
    fuzz_support::write_font_bmp("varied.bmp", varied, 9);
    font = new BitmapFont();
    font->load("varied.bmp", glyph_table::short_form());
    fuzz_support::require(font->loaded(), "the fuzzing font loads");
}

void start(PlainTextRenderer& renderer, const std::string& book, int encoding, bool joined)
{
    renderer.set_font(font);
    renderer.set_viewport_width(200);
    renderer.set_viewport_height(120);
    renderer.set_paragraphs(joined ? BookChoices::PARAGRAPHS_JOINED : BookChoices::PARAGRAPHS_LINES);
    renderer.reset();
    BookBytes bytes;
    bytes.append(book.data(), book.size());
    renderer.start_book(bytes, encoding);
}

bool same(const LineEntry& a, const LineEntry& b)
{
    return a.start_and_lead == b.start_and_lead && a.end_and_justifiable == b.end_and_justifiable;
}

void require_same_headings(const std::vector<Heading>& a, const std::vector<Heading>& b)
{
    fuzz_support::require(a.size() == b.size(), "as many headings either way");
    for (size_t k = 0; k < a.size(); k++) {
        fuzz_support::require(a[k].offset == b[k].offset && a[k].title == b[k].title && a[k].part == b[k].part
                && a[k].numbered == b[k].numbered,
            "the same headings either way");
    }
}

void move(PlainTextRenderer& renderer, int code)
{
    switch (code) {
    case 0:
        renderer.next_page();
        break;
    case 1:
        renderer.prev_page();
        break;
    case 2:
        renderer.next_line();
        break;
    default:
        renderer.prev_line();
        break;
    }
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::enter_scratch_folder();
    fuzz_support::screen();
    make_font();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size <= HEADER)
        return 0;
    const int encoding = (data[0] & 1) ? ENCODING_UTF8 : ENCODING_LATIN1;
    const bool joined = (data[0] & 2) != 0;
    const std::string piece(reinterpret_cast<const char*>(data + HEADER), size - HEADER);
    std::string book;
    while (book.size() < BOOK_SIZE)
        book += piece;
    Options options;
    options.set_indent(data[0] & 4);
    options.set_justify(data[0] & 8);

    PlainTextRenderer whole(&options);
    start(whole, book, encoding, joined);
    whole.lay_out_all();
    std::vector<LineEntry> lines;
    for (int k = 0; k < whole.get_line_count(); k++)
        lines.push_back(whole.line_entry(k));
    const std::vector<Heading> headings = whole.get_headings();

    // The pass stopped every few bytes.
    {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(book.data());
        const LayoutStyle style = { font, 200, 0, options.get_justify(), options.get_indent(), false };
        const wrap_rule::Wrapping joining = joined ? wrap_rule::find_wrapping(bytes, book.size(), encoding == ENCODING_UTF8)
                                                   : wrap_rule::Wrapping();
        LineIndex index;
        HeadingFinder finder;
        finder.start(encoding == ENCODING_UTF8);
        LayoutPass pass(bytes, book.size(), 0, encoding, style, joining, index, finder);
        const size_t slice = static_cast<size_t>(data[1]) * 7 + 1;
        for (size_t limit = slice; !pass.run_to(limit); limit += slice) {
        }
        fuzz_support::require(index.count() == static_cast<int>(lines.size()), "as many lines in slices");
        for (int k = 0; k < index.count(); k++)
            fuzz_support::require(same(index.at(k), lines[k]), "the same lines in slices");
        finder.finish();
        require_same_headings(finder.found(), headings);
    }

    // Opened at a place, moved about, then laid out while resting.
    PlainTextRenderer opened(&options);
    start(opened, book, encoding, joined);
    const uint32_t place = static_cast<uint32_t>(book.size() * data[2] / 256);
    opened.go_to_offset(place);
    whole.go_to_offset(place);
    fuzz_support::require(opened.top_offset() == whole.top_offset(), "the place opens at the same line");
    for (int k = 0; k < opened.get_line_count(); k++) {
        const LineEntry& shown = opened.line_entry(k);
        const int line = whole.line_of_offset(shown.start());
        fuzz_support::require(same(shown, lines[line]), "a window shows the whole layout's lines");
    }
    for (int m = 0; m < 4; m++) {
        const int code = (data[3] >> (2 * m)) & 3;
        move(opened, code);
        move(whole, code);
        fuzz_support::require(opened.top_offset() == whole.top_offset(), "a move goes to the same line");
    }
    while (!opened.lay_out_more()) {
    }
    fuzz_support::require(opened.is_laid_out(), "the layout ends");
    fuzz_support::require(opened.top_offset() == whole.top_offset(), "the page stays when the layout reaches it");
    fuzz_support::require(opened.get_position() == whole.get_position(), "at the same position");
    fuzz_support::require(opened.get_line_count() == whole.get_line_count(), "as many lines opened at a place");
    for (int k = 0; k < opened.get_line_count(); k++)
        fuzz_support::require(same(opened.line_entry(k), lines[k]), "the same lines opened at a place");
    require_same_headings(opened.get_headings(), headings);
    return 0;
}
