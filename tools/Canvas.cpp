/*
 * Keeps an RGB picture and a parallel coverage array, and routes every pixel write through
 * `blend`. `blend` mixes the colour in and accumulates how much of the pixel has been painted.
 * Shapes are rasterised by `paint`, which tests an inside-predicate on 16 sub-samples per pixel
 * over a clipped bounding box. Coverage later decides which pixels `make_unpainted_transparent`
 * turns magenta. `to_surface` and `save_bmp` then export the colours.
 */
#include "tools/Canvas.h"

#include "tools/GlyphCoverage.h"

#include <algorithm>
#include <cmath>

namespace tools {

bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
bool operator!=(Rgb a, Rgb b) { return !(a == b); }

static Uint8 mix_component(Uint8 a, Uint8 b, float t)
{
    float v = a * (1.0f - t) + b * t;
    // Clamping keeps a t outside [0, 1], which extrapolates, within a byte.
    return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L));
}

Rgb mix(Rgb a, Rgb b, float t)
{
    return { mix_component(a.r, b.r, t), mix_component(a.g, b.g, t), mix_component(a.b, b.b, t) };
}

// Negative sizes give an empty canvas, on which every read and write falls outside.
Canvas::Canvas(int width, int height, Rgb fill)
    : w(std::max(width, 0))
    , h(std::max(height, 0))
    , pixels(static_cast<size_t>(w) * h, fill)
    , cover(static_cast<size_t>(w) * h, 0.0f)
{
}

Rgb Canvas::at(int x, int y) const
{
    // Reads outside the picture give black and zero coverage.
    if (x < 0 || y < 0 || x >= w || y >= h)
        return {};
    return pixels[static_cast<size_t>(y) * w + x];
}

float Canvas::coverage_at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= w || y >= h)
        return 0;
    return cover[static_cast<size_t>(y) * w + x];
}

void Canvas::set(int x, int y, Rgb c)
{
    blend(x, y, c, 1.0f);
}

void Canvas::blend(int x, int y, Rgb c, float amount)
{
    if (x < 0 || y < 0 || x >= w || y >= h || amount <= 0)
        return;
    amount = std::min(amount, 1.0f);
    size_t i = static_cast<size_t>(y) * w + x;
    pixels[i] = mix(pixels[i], c, amount);
    // Coverage combines like stacked layers and never passes 1: two blends of 0.5 give 0.75.
    cover[i] = cover[i] + amount * (1.0f - cover[i]);
}

void Canvas::fill_rect(int x, int y, int width, int height, Rgb c)
{
    for (int yy = y; yy < y + height; yy++)
        for (int xx = x; xx < x + width; xx++)
            set(xx, yy, c);
}

void Canvas::vertical_gradient(int x, int y, int width, int height, Rgb top, Rgb bottom)
{
    for (int row = 0; row < height; row++) {
        // A single row takes the top colour; with height 5, row 2 gets t = 0.5.
        Rgb c = mix(top, bottom, height > 1 ? static_cast<float>(row) / (height - 1) : 0.0f);
        fill_rect(x, y + row, width, 1, c);
    }
}

// Each pixel is sampled on a 4 x 4 grid; the share of samples inside the shape is its coverage.
template <typename Inside>
void Canvas::paint(float x0, float y0, float x1, float y1, Rgb c, float alpha, Inside inside)
{
    constexpr int grid = 4;
    int px0 = std::max(0, static_cast<int>(std::floor(x0)));
    int py0 = std::max(0, static_cast<int>(std::floor(y0)));
    // The box is clipped to the canvas, and ceil takes in a pixel the shape only partly covers.
    int px1 = std::min(w - 1, static_cast<int>(std::ceil(x1)));
    int py1 = std::min(h - 1, static_cast<int>(std::ceil(y1)));
    for (int py = py0; py <= py1; py++) {
        for (int px = px0; px <= px1; px++) {
            int hits = 0;
            for (int sy = 0; sy < grid; sy++)
                for (int sx = 0; sx < grid; sx++)
                    if (inside(px + (sx + 0.5f) / grid, py + (sy + 0.5f) / grid))
                        hits++;
            // Four of sixteen samples inside, at alpha 1, blend the pixel by 0.25.
            if (hits > 0)
                blend(px, py, c, alpha * hits / (grid * grid));
        }
    }
}

void Canvas::fill_round_rect(float x, float y, float width, float height, float radius, Rgb c, float alpha)
{
    // A radius beyond half the shorter side is capped, so the ends become fully round.
    radius = std::min({ radius, width / 2, height / 2 });
    paint(x, y, x + width, y + height, c, alpha, [=](float px, float py) {
        if (px < x || py < y || px > x + width || py > y + height)
            return false;
        // A sample is inside when it lies within radius of the nearest point of the rectangle
        // shrunk by radius on each side. Inside that rectangle the distance is zero.
        float cx = std::clamp(px, x + radius, x + width - radius);
        float cy = std::clamp(py, y + radius, y + height - radius);
        float dx = px - cx;
        float dy = py - cy;
        return dx * dx + dy * dy <= radius * radius;
    });
}

void Canvas::fill_circle(float cx, float cy, float radius, Rgb c, float alpha)
{
    fill_ring(cx, cy, radius, 0, c, alpha);
}

void Canvas::fill_ring(float cx, float cy, float outer, float inner, Rgb c, float alpha)
{
    paint(cx - outer, cy - outer, cx + outer, cy + outer, c, alpha, [=](float px, float py) {
        float d = (px - cx) * (px - cx) + (py - cy) * (py - cy);
        // The inner bound is inclusive, so inner 0 fills the whole disc.
        return d <= outer * outer && d >= inner * inner;
    });
}

void Canvas::fill_polygon(const std::vector<Point>& points, Rgb c, float alpha)
{
    if (points.size() < 3)
        return;
    float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    paint(x0, y0, x1, y1, c, alpha, [&points](float px, float py) {
        // Even-odd rule.
        bool in = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point& a = points[i];
            const Point& b = points[j];
            // An edge counts only when it crosses the sample's row, which also keeps b.y - a.y
            // from being zero in the division.
            if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x)
                in = !in;
        }
        return in;
    });
}

void Canvas::stroke_line(Point a, Point b, float thickness, Rgb c, float alpha)
{
    float r = thickness / 2;
    float dx = b.x - a.x;
    float dy = b.y - a.y;
    float length2 = dx * dx + dy * dy;
    paint(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r, c, alpha,
        [=](float px, float py) {
            // The sample is projected onto the segment and clamped to its ends, which rounds them.
            // A zero-length line becomes a disc.
            float t = length2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / length2 : 0;
            t = std::clamp(t, 0.0f, 1.0f);
            float ex = a.x + t * dx - px;
            float ey = a.y + t * dy - py;
            return ex * ex + ey * ey <= r * r;
        });
}

int Canvas::draw_text(TTF_Font* font, const char* utf8, int x, int y, Rgb ink)
{
    GlyphCoverage text(font, utf8);
    for (int row = 0; row < text.height(); row++)
        for (int col = 0; col < text.width(); col++)
            blend(x + col, y + row, ink, text.at(col, row));
    // The full text width is returned even when part of it falls off the canvas.
    return text.width();
}

void Canvas::paste(const Canvas& other, int x, int y)
{
    // Pasting goes through set, so every pasted pixel's coverage becomes 1, whatever its coverage
    // was on the other canvas.
    for (int row = 0; row < other.h; row++)
        for (int col = 0; col < other.w; col++)
            set(x + col, y + row, other.at(col, row));
}

void Canvas::make_unpainted_transparent(float min_coverage)
{
    for (size_t i = 0; i < pixels.size(); i++)
        if (cover[i] < min_coverage)
            pixels[i] = { 255, 0, 255 };
}

SDL_Surface* Canvas::to_surface() const
{
    // Masks in the byte order of a BMP file's 24-bit pixels (blue, green, red in memory).
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    if (!surface)
        return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < h; y++) {
        // Rows are addressed by pitch, which may exceed w * 3.
        Uint8* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; x++) {
            Rgb c = at(x, y);
            Uint32 value = SDL_MapRGB(surface->format, c.r, c.g, c.b);
            for (int byte = 0; byte < 3; byte++)
                row[x * 3 + byte] = static_cast<Uint8>(value >> (8 * byte));
        }
    }
    SDL_UnlockSurface(surface);
    return surface;
}

bool Canvas::save_bmp(const std::string& path) const
{
    SDL_Surface* surface = to_surface();
    if (!surface)
        return false;
    bool ok = SDL_SaveBMP(surface, path.c_str()) == 0;
    // The surface is freed whether or not the save succeeded.
    SDL_FreeSurface(surface);
    return ok;
}

}
