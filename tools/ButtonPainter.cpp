#include "tools/ButtonPainter.h"

#include <algorithm>
#include <cmath>

using tools::Canvas;
using tools::Point;
using tools::Rgb;

namespace {
constexpr wchar_t BUTTON_A = 0xFF21;
constexpr wchar_t BUTTON_B = 0xFF22;
constexpr wchar_t BUTTON_X = 0xFF38;
constexpr wchar_t BUTTON_Y = 0xFF39;
constexpr wchar_t BUTTON_L = 0xFF2C;
constexpr wchar_t BUTTON_R = 0xFF32;
constexpr wchar_t BUTTON_SELECT = 0xFF53;
constexpr wchar_t BUTTON_START = 0xFF33;
constexpr wchar_t ARROW_LEFT = 0x2190;
constexpr wchar_t ARROW_RIGHT = 0x2192;
constexpr wchar_t ARROW_DOWN = 0x2193;
constexpr wchar_t ARROW_UP = 0x2191;
constexpr wchar_t WHITE_ARROW_UP = 0x21E7;
constexpr wchar_t WHITE_ARROW_DOWN = 0x21E9;

const char* SELECT_LABEL = "SEL";
const char* START_LABEL = "START";
}

ButtonPainter::ButtonPainter(const std::string& label_ttf, int line_height, Rgb face_color, Rgb label_color)
    : height(line_height)
    , face(face_color)
    , label(label_color)
{
    // One free row at the bottom keeps the picture off the next line.
    size = std::max(4, height - 2);
    top = 1;
    // Letters fill a little over half the button; the long labels of select and start are smaller.
    letter_font = TTF_OpenFont(label_ttf.c_str(), std::max(5, static_cast<int>(std::lround(size * 0.85))));
    tiny_font = TTF_OpenFont(label_ttf.c_str(), std::max(5, static_cast<int>(std::lround(size * 0.62))));
    if (!letter_font || !tiny_font) {
        if (letter_font)
            TTF_CloseFont(letter_font);
        if (tiny_font)
            TTF_CloseFont(tiny_font);
        letter_font = nullptr;
        tiny_font = nullptr;
    }
}

ButtonPainter::~ButtonPainter()
{
    if (letter_font)
        TTF_CloseFont(letter_font);
    if (tiny_font)
        TTF_CloseFont(tiny_font);
}

bool ButtonPainter::is_button(wchar_t c)
{
    switch (c) {
    case BUTTON_A: case BUTTON_B: case BUTTON_X: case BUTTON_Y: case BUTTON_L: case BUTTON_R:
    case BUTTON_SELECT: case BUTTON_START: case ARROW_LEFT: case ARROW_RIGHT: case ARROW_DOWN: case ARROW_UP:
    case WHITE_ARROW_UP: case WHITE_ARROW_DOWN:
        return true;
    default:
        return false;
    }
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
    case BUTTON_L: case BUTTON_R:
        return size + size / 2 + 2;
    case BUTTON_SELECT:
        return std::max(size + 2, label_width(tiny_font, SELECT_LABEL) + size / 2 + 2) + 2;
    case BUTTON_START:
        return std::max(size + 2, label_width(tiny_font, START_LABEL) + size / 2 + 2) + 2;
    default:
        return is_button(c) ? size + 2 : 0;
    }
}

void ButtonPainter::draw(Canvas& canvas, wchar_t c, int x) const
{
    switch (c) {
    case BUTTON_A: draw_round_button(canvas, x, "A"); break;
    case BUTTON_B: draw_round_button(canvas, x, "B"); break;
    case BUTTON_X: draw_round_button(canvas, x, "X"); break;
    case BUTTON_Y: draw_round_button(canvas, x, "Y"); break;
    case BUTTON_L: draw_shoulder(canvas, x, "L"); break;
    case BUTTON_R: draw_shoulder(canvas, x, "R"); break;
    case BUTTON_SELECT: draw_pill(canvas, x, width(c), SELECT_LABEL); break;
    case BUTTON_START: draw_pill(canvas, x, width(c), START_LABEL); break;
    case ARROW_LEFT: case ARROW_RIGHT: case ARROW_DOWN: case ARROW_UP: draw_direction(canvas, x, c); break;
    case WHITE_ARROW_UP: draw_block_arrow(canvas, x, true); break;
    case WHITE_ARROW_DOWN: draw_block_arrow(canvas, x, false); break;
    default: break;
    }
}

void ButtonPainter::draw_round_button(Canvas& canvas, int x, const char* letter) const
{
    float r = size / 2.0f;
    float cx = x + 1 + r;
    float cy = top + r;
    canvas.fill_circle(cx, cy, r, face);
    draw_centred_label(canvas, letter_font, letter, cx, cy);
}

void ButtonPainter::draw_shoulder(Canvas& canvas, int x, const char* letter) const
{
    // A shoulder button: a wide key with a rounded top, as the buttons sit on the console's upper edge.
    float w = size + size / 2;
    float h = size;
    canvas.fill_round_rect(x + 1, top, w, h, size * 0.45f, face);
    canvas.fill_round_rect(x + 1, top + h / 2, w, h / 2, size * 0.15f, face);
    draw_centred_label(canvas, letter_font, letter, x + 1 + w / 2, top + h / 2.0f);
}

void ButtonPainter::draw_pill(Canvas& canvas, int x, int cell_width, const char* text) const
{
    float h = size * 0.8f;
    float y = top + (size - h) / 2;
    float w = cell_width - 2;
    canvas.fill_round_rect(x + 1, y, w, h, h / 2, face);
    draw_centred_label(canvas, tiny_font, text, x + 1 + w / 2, y + h / 2);
}

void ButtonPainter::draw_direction(Canvas& canvas, int x, wchar_t arrow) const
{
    // A key with a solid triangle pointing the pad's way.
    float s = size;
    float x0 = x + 1;
    float y0 = top;
    canvas.fill_round_rect(x0, y0, s, s, s * 0.25f, face);
    float cx = x0 + s / 2;
    float cy = y0 + s / 2;
    float reach = s * 0.3f;   // from the centre to the tip
    float half = s * 0.3f;    // half the base
    float back = s * 0.22f;   // from the centre to the base
    std::vector<Point> tip;
    switch (arrow) {
    case ARROW_LEFT: tip = { { cx - reach, cy }, { cx + back, cy - half }, { cx + back, cy + half } }; break;
    case ARROW_RIGHT: tip = { { cx + reach, cy }, { cx - back, cy - half }, { cx - back, cy + half } }; break;
    case ARROW_UP: tip = { { cx, cy - reach }, { cx - half, cy + back }, { cx + half, cy + back } }; break;
    default: tip = { { cx, cy + reach }, { cx - half, cy - back }, { cx + half, cy - back } }; break;
    }
    canvas.fill_polygon(tip, label);
}

void ButtonPainter::draw_block_arrow(Canvas& canvas, int x, bool up) const
{
    float s = size;
    float x0 = x + 1;
    float y0 = top;
    canvas.fill_round_rect(x0, y0, s, s, s * 0.25f, face);
    float cx = x0 + s / 2;
    float head = s * 0.42f;     // height of the arrow head
    float half = s * 0.34f;     // half of its width
    float stem = s * 0.13f;     // half of the stem's width
    float m = s * 0.16f;        // margin inside the key
    std::vector<Point> shape;
    if (up) {
        float tip = y0 + m;
        float base = tip + head;
        float end = y0 + s - m;
        shape = { { cx, tip }, { cx + half, base }, { cx + stem, base }, { cx + stem, end }, { cx - stem, end },
            { cx - stem, base }, { cx - half, base } };
    } else {
        float tip = y0 + s - m;
        float base = tip - head;
        float end = y0 + m;
        shape = { { cx, tip }, { cx + half, base }, { cx + stem, base }, { cx + stem, end }, { cx - stem, end },
            { cx - stem, base }, { cx - half, base } };
    }
    canvas.fill_polygon(shape, label);
}

void ButtonPainter::draw_centred_label(Canvas& canvas, TTF_Font* font, const char* text, float cx, float cy) const
{
    if (!font)
        return;
    SDL_Color white { 255, 255, 255, 0 };
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text, white);
    if (!surface)
        return;
    SDL_LockSurface(surface);
    auto alpha_at = [surface](int col, int row) {
        const Uint32* line = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + row * surface->pitch);
        Uint8 r, g, b, a;
        SDL_GetRGBA(line[col], surface->format, &r, &g, &b, &a);
        return a;
    };
    // Centre the letters' ink, not their line box, so capitals sit in the middle of the button.
    int left = surface->w, right = -1, upper = surface->h, lower = -1;
    for (int row = 0; row < surface->h; row++)
        for (int col = 0; col < surface->w; col++)
            if (alpha_at(col, row) > 0) {
                left = std::min(left, col);
                right = std::max(right, col);
                upper = std::min(upper, row);
                lower = std::max(lower, row);
            }
    if (right >= 0) {
        int ox = static_cast<int>(std::lround(cx - (left + right + 1) / 2.0f));
        int oy = static_cast<int>(std::lround(cy - (upper + lower + 1) / 2.0f));
        for (int row = upper; row <= lower; row++)
            for (int col = left; col <= right; col++)
                canvas.blend(ox + col, oy + row, label, alpha_at(col, row) / 255.0f);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
}
