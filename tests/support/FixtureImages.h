#pragma once

#include <SDL.h>
#include <ostream>
#include <string>
#include <vector>

// Small pictures and font images made inside a test, and ways to look at what was drawn.
namespace fixture {

struct Rgb {
    Uint8 r { 0 };
    Uint8 g { 0 };
    Uint8 b { 0 };
};
bool operator==(Rgb a, Rgb b);
bool operator!=(Rgb a, Rgb b);
std::ostream& operator<<(std::ostream& out, Rgb c);

constexpr Rgb BLACK { 0, 0, 0 };
constexpr Rgb WHITE { 255, 255, 255 };
constexpr Rgb RED { 255, 0, 0 };
constexpr Rgb GREEN { 0, 255, 0 };
constexpr Rgb BLUE { 0, 0, 255 };
constexpr Rgb MAGENTA { 255, 0, 255 };

// A 24-bit picture held in memory that can be written as an uncompressed BMP file.
class Image {
public:
    Image(int width, int height, Rgb fill);
    int width() const { return w; }
    int height() const { return h; }
    void set(int x, int y, Rgb c);
    Rgb at(int x, int y) const;
    void fill_rect(int x, int y, int width, int height, Rgb c);
    bool save_bmp(const std::string& path) const;

private:
    int w;
    int h;
    std::vector<Rgb> pixels;
};

// Writes a 24-bit BMP of the given size filled with one colour.
bool write_bmp(const std::string& path, int width, int height, Rgb fill);

// Writes a palette BMP of 1, 4 or 8 bits per pixel; indexes holds width * height palette
// indexes, top row first (an empty vector means index 0 everywhere).
bool write_palette_bmp(const std::string& path, int width, int height, int bits,
    const std::vector<Rgb>& palette, const std::vector<int>& indexes);

// A BMP of `width` x 1 pixels whose bit-count field says `bits`, with the standard 40-byte header or
// the OS/2 12-byte one, followed by enough pixel bytes for any sane reading of it.
bool write_bmp_with_bit_count(const std::string& path, int width, int bits, bool os2_header);

// A marker-row font image: column 0 is a separator, then for each glyph a run of
// background pixels as wide as the glyph followed by one separator pixel. Below row 0
// each glyph's columns are filled with its ink colour; everything else is background.
// Glyph k starts at column glyph_x(widths, k).
Image make_font_image(const std::vector<int>& widths, int height, Rgb separator, Rgb background,
    const std::vector<Rgb>& inks);
bool make_font_bmp(const std::string& path, const std::vector<int>& widths, int height, Rgb separator,
    Rgb background, Rgb ink);
bool make_font_bmp(const std::string& path, const std::vector<int>& widths, int height, Rgb separator,
    Rgb background, const std::vector<Rgb>& inks);
int glyph_x(const std::vector<int>& widths, int k);

// A software surface to draw on (32 or 16 bits per pixel), filled with one colour. Free with SDL_FreeSurface.
SDL_Surface* make_canvas(int width, int height, Rgb fill, int bits_per_pixel = 32);
// The colour of one pixel of any surface, through the surface's own format.
Rgb pixel_at(SDL_Surface* surface, int x, int y);
// The colours of a row of pixels from x, count pixels long.
std::vector<Rgb> row_at(SDL_Surface* surface, int x, int y, int count);
// The number of pixels of colour c in the rectangle.
int count_color(SDL_Surface* surface, int x, int y, int width, int height, Rgb c);

// Holds SDL's video subsystem open (dummy driver unless one is chosen) for tests that need it.
class SdlVideo {
public:
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool ok() const { return started; }

private:
    bool started { false };
};

}
