#pragma once

#include <SDL_ttf.h>
#include <vector>

// How much ink a TrueType character (or a line of text) puts on each pixel (0 to 1), as SDL_ttf renders
// it; rows are counted from the top of the font's line, so two characters of one font share their rows.
class GlyphCoverage {
public:
    GlyphCoverage() = default;
    GlyphCoverage(TTF_Font* font, wchar_t c);
    GlyphCoverage(TTF_Font* font, const char* utf8);

    int width() const { return w; }
    int height() const { return h; }
    float at(int x, int y) const { return inside(x, y) ? amounts[y * w + x] : 0.0f; }

    // Small sizes blur the two dots of a diaeresis into one bar. Given the same letter without the
    // dots (`base`), this moves the ink between the two dots onto them, so that a clear column parts
    // them, and lifts them one row off the letter where they touch it and row `top_row` allows.
    void separate_diaeresis(const GlyphCoverage& base, int top_row);

private:
    // Takes the rendered surface's alpha and frees the surface; a null surface leaves nothing.
    void take(SDL_Surface* rendered);
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    float& cell(int x, int y) { return amounts[y * w + x]; }
    bool row_has_ink(int y, int from_x, int to_x) const;
    int first_inked_row() const;
    void carve_gap(int top, int bottom);
    void move_between(int first, int second, int top, int bottom);
    void gather(int from_x, int to_x, int into_x, int top, int bottom);
    void lift(int top, int bottom);

    int w { 0 };
    int h { 0 };
    std::vector<float> amounts;
};
