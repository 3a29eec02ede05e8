/*
 * Builds test pictures in memory and as BMP files, and reads colours back from SDL surfaces. Image
 * keeps its rows top-down in one vector, and save_bmp writes them in the file's bottom-up order;
 * the palette and bit-count writers build their own headers with the same little-endian layout.
 * make_font_image places glyphs by glyph_x, and the font BMP writers save its result. pixel_at,
 * row_at and count_color decode pixels through each surface's own format.
 */
#include "support/FixtureImages.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>

namespace fixture {

bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
bool operator!=(Rgb a, Rgb b) { return !(a == b); }

std::ostream& operator<<(std::ostream& out, Rgb c)
{
    return out << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

Image::Image(int width, int height, Rgb fill)
    : w(width)
    , h(height)
    , pixels(static_cast<size_t>(width) * height, fill)
{
}

void Image::set(int x, int y, Rgb c)
{
    // Points outside the picture are dropped, so fill_rect may be given a rectangle that runs past
    // an edge; at() has no such check.
    if (x >= 0 && y >= 0 && x < w && y < h)
        pixels[static_cast<size_t>(y) * w + x] = c;
}

Rgb Image::at(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }

void Image::fill_rect(int x, int y, int width, int height, Rgb c)
{
    for (int row = y; row < y + height; row++)
        for (int col = x; col < x + width; col++)
            set(col, row, c);
}

static void put16(std::FILE* f, unsigned v)
{
    // Low byte first: 0x1234 is written as 0x34 and then 0x12, the byte order that BMP fields use.
    std::fputc(v & 0xFF, f);
    std::fputc((v >> 8) & 0xFF, f);
}

static void put32(std::FILE* f, unsigned v)
{
    put16(f, v & 0xFFFF);
    put16(f, (v >> 16) & 0xFFFF);
}

bool Image::save_bmp(const std::string& path) const
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    // Each row takes 3 bytes per pixel, rounded up to a multiple of four: a width of 5 gives 15
    // bytes, padded to 16.
    const unsigned row_bytes = (static_cast<unsigned>(w) * 3 + 3) & ~3u;
    const unsigned data_bytes = row_bytes * h;
    // File header, then a 40-byte info header for an uncompressed 24-bit picture.
    std::fputc('B', f);
    std::fputc('M', f);
    // The total size is the 14-byte file header, the 40-byte info header and the pixel data; the
    // zero after it fills both reserved fields, and 54 is the offset where the pixels start.
    put32(f, 14 + 40 + data_bytes);
    put32(f, 0);
    put32(f, 14 + 40);
    put32(f, 40);
    put32(f, w);
    put32(f, h);
    put16(f, 1);
    put16(f, 24);
    put32(f, 0);
    put32(f, data_bytes);
    // 2835 pixels per metre in each direction, about 72 dpi; the two zeros that follow are the
    // colours-used and important-colours counts.
    put32(f, 2835);
    put32(f, 2835);
    put32(f, 0);
    put32(f, 0);
    // Rows are stored bottom-up, blue first, each padded to four bytes.
    for (int y = h - 1; y >= 0; y--) {
        unsigned written = 0;
        for (int x = 0; x < w; x++) {
            Rgb c = at(x, y);
            std::fputc(c.b, f);
            std::fputc(c.g, f);
            std::fputc(c.r, f);
            written += 3;
        }
        for (; written < row_bytes; written++)
            std::fputc(0, f);
    }
    return std::fclose(f) == 0;
}

bool write_bmp(const std::string& path, int width, int height, Rgb fill)
{
    return Image(width, height, fill).save_bmp(path);
}

bool write_palette_bmp(const std::string& path, int width, int height, int bits,
    const std::vector<Rgb>& palette, const std::vector<int>& indexes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    // Rows are rounded up to whole 32-bit words: a width of 10 at 4 bits is 40 bits, so (40 + 31)
    // / 32 = 2 words, which is 8 bytes.
    const unsigned row_bytes = ((static_cast<unsigned>(width) * bits + 31) / 32) * 4;
    const unsigned data_bytes = row_bytes * height;
    const unsigned palette_bytes = static_cast<unsigned>(palette.size()) * 4;
    std::fputc('B', f);
    std::fputc('M', f);
    put32(f, 14 + 40 + palette_bytes + data_bytes);
    put32(f, 0);
    put32(f, 14 + 40 + palette_bytes);
    put32(f, 40);
    put32(f, width);
    put32(f, height);
    put16(f, 1);
    put16(f, bits);
    put32(f, 0);
    put32(f, data_bytes);
    put32(f, 2835);
    put32(f, 2835);
    put32(f, static_cast<unsigned>(palette.size()));
    put32(f, 0);
    for (Rgb c : palette) {
        std::fputc(c.b, f);
        std::fputc(c.g, f);
        std::fputc(c.r, f);
        std::fputc(0, f);
    }
    std::vector<unsigned char> row(row_bytes);
    for (int y = height - 1; y >= 0; y--) {
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < width; x++) {
            const size_t at = static_cast<size_t>(y) * width + x;
            // An empty indexes vector gives index 0 everywhere; otherwise it needs width * height
            // entries, top row first, since y starts at the picture's bottom row.
            const unsigned index = indexes.empty() ? 0 : static_cast<unsigned>(indexes[at]);
            const unsigned bit = static_cast<unsigned>(x) * bits;
            // Pixels are packed from the most significant bits: at 4 bits, x = 3 starts at bit 12,
            // which is in byte 1 with shift 8 - 4 - 4 = 0, the low nibble. Each index must fit in
            // `bits` bits.
            const unsigned shift = 8 - bits - bit % 8;
            row[bit / 8] |= static_cast<unsigned char>(index << shift);
        }
        std::fwrite(row.data(), 1, row.size(), f);
    }
    return std::fclose(f) == 0;
}

int glyph_x(const std::vector<int>& widths, int k)
{
    // Column 0 is the leading separator, and each earlier glyph adds its width plus one separator
    // column. With widths {3, 5}, glyph 1 starts at 1 + 3 + 1 = 5, and k = 2 gives 11, the full
    // image width.
    int x = 1;
    for (int i = 0; i < k; i++)
        x += widths[i] + 1;
    return x;
}

bool write_bmp_with_bit_count(const std::string& path, int width, int bits, bool os2_header)
{
    std::string bytes = "BM";
    auto put = [&bytes](unsigned long v, int count) {
        for (int i = 0; i < count; i++)
            bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // The OS/2 header is 12 bytes with 16-bit width and height fields; the standard header is 40
    // bytes with 32-bit fields and six zero fields after them.
    const int header = os2_header ? 12 : 40;
    // Four bytes per pixel plus 16 more, all 0x55, which covers the single row at any bit count up
    // to 32.
    const int pixel_bytes = 4 * width + 16;
    put(14 + header + pixel_bytes, 4);
    put(0, 4);
    put(14 + header, 4);
    put(header, 4);
    put(static_cast<unsigned long>(width), os2_header ? 2 : 4);
    put(1, os2_header ? 2 : 4);
    put(1, 2);
    put(static_cast<unsigned long>(bits), 2);
    if (!os2_header) {
        for (int i = 0; i < 6; i++)
            put(0, 4);
    }
    bytes += std::string(pixel_bytes, '\x55');
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}

Image make_font_image(const std::vector<int>& widths, int height, Rgb separator, Rgb background,
    const std::vector<Rgb>& inks)
{
    int total = glyph_x(widths, static_cast<int>(widths.size()));
    Image image(total, height, background);
    image.set(0, 0, separator);
    for (size_t k = 0; k < widths.size(); k++) {
        int x = glyph_x(widths, static_cast<int>(k));
        image.set(x + widths[k], 0, separator);
        // Inks repeat when there are fewer inks than glyphs: with two inks, glyph 2 takes ink 0.
        // With no inks, the glyphs stay background-coloured.
        Rgb ink = inks.empty() ? background : inks[k % inks.size()];
        image.fill_rect(x, 1, widths[k], height - 1, ink);
    }
    return image;
}

bool make_font_bmp(const std::string& path, const std::vector<int>& widths, int height, Rgb separator,
    Rgb background, const std::vector<Rgb>& inks)
{
    return make_font_image(widths, height, separator, background, inks).save_bmp(path);
}

bool make_font_bmp(const std::string& path, const std::vector<int>& widths, int height, Rgb separator,
    Rgb background, Rgb ink)
{
    return make_font_bmp(path, widths, height, separator, background, std::vector<Rgb> { ink });
}

SDL_Surface* make_canvas(int width, int height, Rgb fill, int bits_per_pixel)
{
    SDL_Surface* s;
    // 16-bit canvases use 5-6-5 masks; any other bits_per_pixel value gets 8-8-8 RGB with no
    // alpha.
    if (bits_per_pixel == 16)
        s = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 16, 0xF800, 0x07E0, 0x001F, 0);
    else
        s = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    if (s)
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, fill.r, fill.g, fill.b));
    return s;
}

Rgb pixel_at(SDL_Surface* surface, int x, int y)
{
    SDL_LockSurface(surface);
    const int bpp = surface->format->BytesPerPixel;
    // There is no bounds check, so x and y must lie inside the surface; the row is found through
    // pitch, which may exceed width times bytes per pixel.
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bpp;
    Uint32 value = 0;
    switch (bpp) {
    case 1:
        value = *p;
        break;
    case 2:
        value = *reinterpret_cast<const Uint16*>(p);
        break;
    case 3:
        // Three-byte pixels are put together byte by byte in the machine's byte order.
        if (SDL_BYTEORDER == SDL_LIL_ENDIAN)
            value = p[0] | (p[1] << 8) | (p[2] << 16);
        else
            value = (p[0] << 16) | (p[1] << 8) | p[2];
        break;
    default:
        value = *reinterpret_cast<const Uint32*>(p);
        break;
    }
    SDL_UnlockSurface(surface);
    Rgb c;
    // The raw value is mapped back through the surface format, so on a 16-bit surface the colour
    // read need not equal the one drawn.
    SDL_GetRGB(value, surface->format, &c.r, &c.g, &c.b);
    return c;
}

std::vector<Rgb> row_at(SDL_Surface* surface, int x, int y, int count)
{
    std::vector<Rgb> row;
    for (int i = 0; i < count; i++)
        row.push_back(pixel_at(surface, x + i, y));
    return row;
}

int count_color(SDL_Surface* surface, int x, int y, int width, int height, Rgb c)
{
    int n = 0;
    for (int row = y; row < y + height; row++)
        for (int col = x; col < x + width; col++)
            if (pixel_at(surface, col, row) == c)
                n++;
    return n;
}

SdlVideo::SdlVideo()
{
    // The last argument 0 keeps a video driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    started = SDL_Init(SDL_INIT_VIDEO) == 0;
}

SdlVideo::~SdlVideo()
{
    if (started)
        SDL_Quit();
}

}
