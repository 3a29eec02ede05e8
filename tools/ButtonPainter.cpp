#include "tools/ButtonPainter.h"

#include "graphics/ButtonGlyphs.h"
#include "tools/GlyphCoverage.h"

#include <algorithm>
#include <cmath>

using tools::Canvas;
using tools::Point;
using tools::Rgb;

namespace {
const char* SELECT_LABEL = "SEL";
const char* START_LABEL = "START";

// The pixel size of a label font: a share of the picture's height, at least 5.
int label_size(int picture_size, double share)
{
    return std::max(5, static_cast<int>(std::lround(picture_size * share)));
}
}

// One free row at the bottom keeps the picture off the next line. Letters fill a little over half the
// button; the long labels of select and start are smaller.
ButtonPainter::ButtonPainter(const std::string& label_ttf, int line_height, Rgb face_color, Rgb label_color)
    : size(std::max(4, line_height - 2))
    , top(1)
    , face(face_color)
    , label(label_color)
    , letter_font(label_ttf, label_size(size, 0.85))
    , tiny_font(label_ttf, label_size(size, 0.62))
{
}

bool ButtonPainter::is_button(wchar_t c)
{
    return std::find(std::begin(GLYPH_BUTTONS), std::end(GLYPH_BUTTONS), c) != std::end(GLYPH_BUTTONS);
}

static int label_width(TTF_Font* font, const char* text)
{
    int w = 0;
    int h = 0;
    if (!font || TTF_SizeUTF8(font, text, &w, &h) != 0)
        return 0;
    return w;
}

int ButtonPainter::width(wchar_t c) const
{
    // Every cell has one free column on each side so pictures never touch the text around them.
    switch (c) {
    case GLYPH_BUTTON_L: case GLYPH_BUTTON_R:
        return size + size / 2 + 2;
    case GLYPH_BUTTON_SELECT:
        return std::max(size + 2, label_width(tiny_font.get(), SELECT_LABEL) + size / 2 + 2) + 2;
    case GLYPH_BUTTON_START:
        return std::max(size + 2, label_width(tiny_font.get(), START_LABEL) + size / 2 + 2) + 2;
    default:
        return is_button(c) ? size + 2 : 0;
    }
}

void ButtonPainter::draw(Canvas& canvas, wchar_t c, int x) const
{
    switch (c) {
    case GLYPH_BUTTON_A: draw_round_button(canvas, x, "A"); break;
    case GLYPH_BUTTON_B: draw_round_button(canvas, x, "B"); break;
    case GLYPH_BUTTON_X: draw_round_button(canvas, x, "X"); break;
    case GLYPH_BUTTON_Y: draw_round_button(canvas, x, "Y"); break;
    case GLYPH_BUTTON_L: draw_shoulder(canvas, x, "L"); break;
    case GLYPH_BUTTON_R: draw_shoulder(canvas, x, "R"); break;
    case GLYPH_BUTTON_SELECT: draw_pill(canvas, x, width(c), SELECT_LABEL); break;
    case GLYPH_BUTTON_START: draw_pill(canvas, x, width(c), START_LABEL); break;
    case GLYPH_ARROW_LEFT: case GLYPH_ARROW_RIGHT: case GLYPH_ARROW_DOWN: case GLYPH_ARROW_UP: draw_direction(canvas, x, c); break;
    case GLYPH_WHITE_ARROW_UP: draw_block_arrow(canvas, x, true); break;
    case GLYPH_WHITE_ARROW_DOWN: draw_block_arrow(canvas, x, false); break;
    default: break;
    }
}

void ButtonPainter::draw_round_button(Canvas& canvas, int x, const char* letter) const
{
    float r = size / 2.0f;
    float cx = x + 1 + r;
    float cy = top + r;
    canvas.fill_circle(cx, cy, r, face);
    draw_centred_label(canvas, letter_font.get(), letter, cx, cy);
}

void ButtonPainter::draw_shoulder(Canvas& canvas, int x, const char* letter) const
{
    // A shoulder button: a wide key with a rounded top, as the buttons sit on the console's upper edge.
    float w = size + size / 2;
    float h = size;
    canvas.fill_round_rect(x + 1, top, w, h, size * 0.45f, face);
    canvas.fill_round_rect(x + 1, top + h / 2, w, h / 2, size * 0.15f, face);
    draw_centred_label(canvas, letter_font.get(), letter, x + 1 + w / 2, top + h / 2.0f);
}

void ButtonPainter::draw_pill(Canvas& canvas, int x, int cell_width, const char* text) const
{
    float h = size * 0.8f;
    float y = top + (size - h) / 2;
    float w = cell_width - 2;
    canvas.fill_round_rect(x + 1, y, w, h, h / 2, face);
    draw_centred_label(canvas, tiny_font.get(), text, x + 1 + w / 2, y + h / 2);
}

// A key as wide as it is high, with rounded corners, that the arrows are drawn on.
void ButtonPainter::draw_key(Canvas& canvas, int x) const
{
    float s = size;
    canvas.fill_round_rect(x + 1, top, s, s, s * 0.25f, face);
}

void ButtonPainter::draw_direction(Canvas& canvas, int x, wchar_t arrow) const
{
    // A key with a solid triangle pointing the pad's way.
    draw_key(canvas, x);
    float s = size;
    float cx = (x + 1) + s / 2;
    float cy = top + s / 2;
    float reach = s * 0.3f;   // from the centre to the tip
    float half = s * 0.3f;    // half the base
    float back = s * 0.22f;   // from the centre to the base
    std::vector<Point> tip;
    switch (arrow) {
    case GLYPH_ARROW_LEFT: tip = { { cx - reach, cy }, { cx + back, cy - half }, { cx + back, cy + half } }; break;
    case GLYPH_ARROW_RIGHT: tip = { { cx + reach, cy }, { cx - back, cy - half }, { cx - back, cy + half } }; break;
    case GLYPH_ARROW_UP: tip = { { cx, cy - reach }, { cx - half, cy + back }, { cx + half, cy + back } }; break;
    default: tip = { { cx, cy + reach }, { cx - half, cy - back }, { cx + half, cy - back } }; break;
    }
    canvas.fill_polygon(tip, label);
}

void ButtonPainter::draw_block_arrow(Canvas& canvas, int x, bool up) const
{
    draw_key(canvas, x);
    float s = size;
    float y0 = top;
    float cx = (x + 1) + s / 2;
    float head = s * 0.42f;     // height of the arrow head
    float half = s * 0.34f;     // half of its width
    float stem = s * 0.13f;     // half of the stem's width
    float m = s * 0.16f;        // margin inside the key
    // The tip is a margin inside the edge the arrow points at, the stem ends a margin inside the other.
    float tip = up ? y0 + m : y0 + s - m;
    float end = up ? y0 + s - m : y0 + m;
    float base = up ? tip + head : tip - head;
    std::vector<Point> shape = { { cx, tip }, { cx + half, base }, { cx + stem, base }, { cx + stem, end },
        { cx - stem, end }, { cx - stem, base }, { cx - half, base } };
    canvas.fill_polygon(shape, label);
}

void ButtonPainter::draw_centred_label(Canvas& canvas, TTF_Font* font, const char* text, float cx, float cy) const
{
    if (!font)
        return;
    GlyphCoverage ink(font, text);
    // Centre the letters' ink, not their line box, so capitals sit in the middle of the button.
    int left = ink.width(), right = -1, upper = ink.height(), lower = -1;
    for (int row = 0; row < ink.height(); row++)
        for (int col = 0; col < ink.width(); col++)
            if (ink.at(col, row) > 0.0f) {
                left = std::min(left, col);
                right = std::max(right, col);
                upper = std::min(upper, row);
                lower = std::max(lower, row);
            }
    if (right < 0)
        return;
    int ox = static_cast<int>(std::lround(cx - (left + right + 1) / 2.0f));
    int oy = static_cast<int>(std::lround(cy - (upper + lower + 1) / 2.0f));
    for (int row = upper; row <= lower; row++)
        for (int col = left; col <= right; col++)
            canvas.blend(ox + col, oy + row, label, ink.at(col, row));
}
