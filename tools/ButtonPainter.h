#pragma once

#include "tools/Canvas.h"
#include "tools/TrueTypeFont.h"
#include <string>

// Draws the pictures of the pad's buttons and directions that the small interface font carries after
// its text characters: lettered buttons (A, B, X, Y, the shoulders L and R, select and start) and arrows.
class ButtonPainter {
public:
    // line_height is the font image's height; pictures use rows 1 to line_height - 1 (row 0 is the marker row).
    ButtonPainter(const std::string& label_ttf, int line_height, tools::Rgb face, tools::Rgb label);

    static bool is_button(wchar_t c);
    // False when the label font could not be opened (the pictures then have no letters).
    bool has_labels() const { return letter_font.get() && tiny_font.get(); }
    int width(wchar_t c) const;
    // Paints the picture of c into the cell that starts at column x.
    void draw(tools::Canvas& canvas, wchar_t c, int x) const;

private:
    void draw_round_button(tools::Canvas& canvas, int x, const char* letter) const;
    void draw_shoulder(tools::Canvas& canvas, int x, const char* letter) const;
    void draw_pill(tools::Canvas& canvas, int x, int width, const char* label) const;
    void draw_direction(tools::Canvas& canvas, int x, wchar_t arrow) const;
    void draw_block_arrow(tools::Canvas& canvas, int x, bool up) const;
    void draw_key(tools::Canvas& canvas, int x) const;
    void draw_centred_label(tools::Canvas& canvas, TTF_Font* font, const char* label, float cx, float cy) const;

    int size;   // the picture's height in pixels
    int top;    // the row the pictures start at
    tools::Rgb face;
    tools::Rgb label;
    TrueTypeFont letter_font;
    TrueTypeFont tiny_font;
};
