// A whole book from any bytes: loaded, laid out with the layout options and font the first bytes
// choose, and drawn on the 16-bit screen after each of the moves the next bytes choose.
//
// Input: byte 0 = flags (bit 0 UTF-8, bit 1 justify, bit 2 indent, bits 3-4 font, bit 5 room for
// the status line, bit 6 the file cut short to 32 times byte 7 bytes after the first draw, as when
// it is copied over while it is read, bit 7 the book opened with only its first page laid out and
// the rest laid out a slice before each move, as the reader does), byte 1 = margin (0 to 249, or one of six at and near the
// int limits), bytes 2-7 = six moves, the rest = the book.
#include "FuzzSupport.h"
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <climits>
#include <unistd.h>
#include <vector>

namespace {

const size_t HEADER = 8;

int margin_from(unsigned char byte)
{
    const int extremes[] = { INT_MIN, INT_MIN + 1, -INT_MAX / 2, INT_MAX / 2, INT_MAX - 1, INT_MAX };
    return byte < 250 ? byte : extremes[byte - 250];
}
const int FONTS = 4;
BitmapFont* fonts[FONTS];

// Glyphs of many widths; some wider than a line (the space among them); one pixel wide; and
// taller than the screen.
void make_fonts()
{
    std::vector<int> varied;
    for (int k = 0; k < glyph_table::SHORT_SIZE; k++)
        varied.push_back(1 + (k * 7) % 9);
    fuzz_support::write_font_bmp("varied.bmp", varied, 11);
    std::vector<int> wide(glyph_table::SHORT_SIZE, 6);
    for (int k = 0; k < glyph_table::SHORT_SIZE; k += 10)
        wide[k] = 330;
    fuzz_support::write_font_bmp("wide.bmp", wide, 9);
    fuzz_support::write_font_bmp("thin.bmp", std::vector<int>(glyph_table::SHORT_SIZE, 1), 3);
    fuzz_support::write_font_bmp("tall.bmp", std::vector<int>(glyph_table::SHORT_SIZE, 5), 250);
    const char* files[FONTS] = { "varied.bmp", "wide.bmp", "thin.bmp", "tall.bmp" };
    for (int i = 0; i < FONTS; i++) {
        fonts[i] = new BitmapFont();
        fonts[i]->load(files[i], glyph_table::short_form());
        fuzz_support::require(fonts[i]->loaded(), "the fuzzing fonts load");
    }
}

void move(Text& text, uint8_t code)
{
    switch (code % 7) {
    case 0:
        text.next_line();
        break;
    case 1:
        text.prev_line();
        break;
    case 2:
        text.next_page();
        break;
    case 3:
        text.prev_page();
        break;
    case 4:
        // From -10 % to 117 %: past both ends too.
        text.go_to_percent(static_cast<float>(code / 2) - 10.0f);
        break;
    case 5:
        text.go_to_line(static_cast<unsigned long>(code) * 37u);
        break;
    default:
        text.go_to_percent(text.get_percent());
        break;
    }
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
    fuzz_support::write_file("book.txt", data + book_start, size - book_start);

    Options options;
    options.load();
    options.set_justify(header[0] & 2);
    options.set_indent(header[0] & 4);
    options.set_margin(margin_from(header[1]));
    BitmapFont* font = fonts[(header[0] >> 3) & 3];

    PlainTextRenderer renderer(&options);
    Text text;
    text.set_renderer(&renderer);
    text.set_font(font);
    text.set_viewport_width(320);
    text.set_viewport_height((header[0] & 32) ? 240 - 12 : 240);
    text.set_file("book.txt", header[0] & 1);
    const bool in_slices = (header[0] & 128) != 0;
    if (in_slices) {
        text.open();
        renderer.go_to_offset(0);
    } else {
        text.load();
    }

    SDL_Surface* screen = fuzz_support::screen();
    text.render(screen);
    if (header[0] & 64)
        fuzz_support::require(truncate("book.txt", static_cast<off_t>(header[7]) * 32) == 0, "the book is cut short");
    for (size_t i = 2; i < HEADER; i++) {
        if (in_slices)
            text.lay_out_more();
        move(text, header[i]);
        text.render(screen);
    }
    return 0;
}
