#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <string>
#include <vector>

namespace tools {

struct Rgb {
    Uint8 r { 0 };
    Uint8 g { 0 };
    Uint8 b { 0 };
};
bool operator==(Rgb a, Rgb b);
bool operator!=(Rgb a, Rgb b);
// a * (1 - t) + b * t, each component rounded.
Rgb mix(Rgb a, Rgb b, float t);

struct Point {
    float x { 0 };
    float y { 0 };
};

// A 24-bit picture that the tools paint into: shapes get anti-aliased edges by sub-sampling, and a
// coverage channel records how much of each pixel was painted (for pictures with a transparent colour).
class Canvas {
public:
    Canvas(int width, int height, Rgb fill);

    int width() const { return w; }
    int height() const { return h; }
    Rgb at(int x, int y) const;
    float coverage_at(int x, int y) const;
    void set(int x, int y, Rgb c);
    // Mixes c into the pixel by the given amount (0 to 1); outside pixels are ignored.
    void blend(int x, int y, Rgb c, float amount);

    void fill_rect(int x, int y, int width, int height, Rgb c);
    void vertical_gradient(int x, int y, int width, int height, Rgb top, Rgb bottom);

    // Anti-aliased shapes, in pixel coordinates where pixel (x, y) covers [x, x+1) x [y, y+1).
    void fill_round_rect(float x, float y, float width, float height, float radius, Rgb c, float alpha = 1);
    void fill_circle(float cx, float cy, float radius, Rgb c, float alpha = 1);
    void fill_ring(float cx, float cy, float outer, float inner, Rgb c, float alpha = 1);
    void fill_polygon(const std::vector<Point>& points, Rgb c, float alpha = 1);
    // A line of the given thickness with round ends.
    void stroke_line(Point a, Point b, float thickness, Rgb c, float alpha = 1);

    // Draws UTF-8 text in a TrueType font with its top-left corner at (x, y); returns its width.
    int draw_text(TTF_Font* font, const char* utf8, int x, int y, Rgb ink);
    // Copies a whole canvas onto this one with its top-left corner at (x, y).
    void paste(const Canvas& other, int x, int y);

    // Pixels painted less than min_coverage become magenta (255, 0, 255), the pictures' transparent colour.
    void make_unpainted_transparent(float min_coverage);

    // A 24-bit SDL surface of the picture; the caller frees it.
    SDL_Surface* to_surface() const;
    bool save_bmp(const std::string& path) const;

private:
    template <typename Inside>
    void paint(float x0, float y0, float x1, float y1, Rgb c, float alpha, Inside inside);

    int w;
    int h;
    std::vector<Rgb> pixels;
    std::vector<float> cover;
};

}
