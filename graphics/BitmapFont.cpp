#include "graphics/BitmapFont.h"

#include "graphics/BmpReader.h"
#include "graphics/Unicode.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// A pixel's bytes, in memory order, make the low bytes of its value. Rows must be locked where
// their surface needs it.
Uint32 read_value(const Uint8* row, int x, int bytes)
{
    switch (bytes) {
    case 1:
        return row[x];
    case 2: {
        Uint16 v;
        std::memcpy(&v, row + 2 * x, 2);
        return v;
    }
    case 4: {
        Uint32 v;
        std::memcpy(&v, row + 4 * x, 4);
        return v;
    }
    default: {
        Uint32 v = 0;
        std::memcpy(reinterpret_cast<Uint8*>(&v) + (SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0), row + 3 * x, 3);
        return v;
    }
    }
}

void write_value(Uint8* row, int x, int bytes, Uint32 value)
{
    switch (bytes) {
    case 1:
        row[x] = static_cast<Uint8>(value);
        break;
    case 2: {
        const Uint16 v = static_cast<Uint16>(value);
        std::memcpy(row + 2 * x, &v, 2);
        break;
    }
    case 4:
        std::memcpy(row + 4 * x, &value, 4);
        break;
    default:
        std::memcpy(row + 3 * x, reinterpret_cast<const Uint8*>(&value) + (SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0), 3);
        break;
    }
}

bool same_format(const SDL_PixelFormat* a, const SDL_PixelFormat* b)
{
    return a->BitsPerPixel == b->BitsPerPixel && a->BytesPerPixel == b->BytesPerPixel && a->Rmask == b->Rmask
        && a->Gmask == b->Gmask && a->Bmask == b->Bmask && a->Amask == b->Amask && !a->palette && !b->palette;
}

// Calls visit(copy_row, x, left_out) for every pixel of a copy of `image`, left_out where the
// image's colour key keeps the pixel out of blits (blits compare keys without the alpha bits).
template <typename Visit>
void each_pixel(const SDL_Surface* image, SDL_Surface* copy, Visit visit)
{
    const bool keyed = (image->flags & SDL_SRCCOLORKEY) != 0;
    const Uint32 mask = ~image->format->Amask;
    const Uint32 key = image->format->colorkey & mask;
    const int bytes = image->format->BytesPerPixel;
    for (int y = 0; y < image->h; y++) {
        const Uint8* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
        Uint8* copy_row = static_cast<Uint8*>(copy->pixels) + y * copy->pitch;
        for (int x = 0; x < image->w; x++)
            visit(copy_row, x, keyed && (read_value(row, x, bytes) & mask) == key);
    }
}

// The lowest value with no alpha bit that is not among the sorted `used` values; false when there is none.
bool unused_value(const std::vector<Uint32>& used, int bytes, Uint32 alpha, Uint32* found)
{
    const Uint64 last = bytes >= 4 ? 0xFFFFFFFFull : (1ull << (8 * bytes)) - 1;
    size_t i = 0;
    for (Uint64 v = 0; v <= last; v++) {
        if (v & alpha)
            continue;
        while (i < used.size() && used[i] < v)
            i++;
        if (i == used.size() || used[i] != v) {
            *found = static_cast<Uint32>(v);
            return true;
        }
    }
    return false;
}

}

BitmapFont::~BitmapFont()
{
    close();
}

void BitmapFont::load(const std::string& file, const std::wstring& characters)
{
    close();
    image = util::load_bmp_checked(file.c_str());
    if (!image) {
        std::fprintf(stderr, "Couldn't load font %s: %s\n", file.c_str(), SDL_GetError());
        return;
    }
    cut_glyphs(characters);
}

void BitmapFont::load_from_memory(const unsigned char* bytes, size_t size, const std::wstring& characters)
{
    close();
    image = util::load_bmp_checked_memory(bytes, size);
    if (!image) {
        std::fprintf(stderr, "Couldn't load a font held in memory: %s\n", SDL_GetError());
        return;
    }
    cut_glyphs(characters);
}

void BitmapFont::cut_glyphs(const std::wstring& characters)
{
    read_marker_row(characters);
    fill_width_table();
    // Text goes on the screen: have the image in its format before the first page is drawn.
    if (SDL_Surface* screen = SDL_GetVideoSurface())
        source_for(screen);
}

// Row 0 marks the glyphs: its first pixel is the separator colour, the first other colour is
// the background, and each run of background between two separators is one glyph, named by
// the next character of the table. Runs past the end of the table are ignored; a run still
// open at the right edge leaves its glyph with no size.
void BitmapFont::read_marker_row(const std::wstring& characters)
{
    const SDL_Color separator = get_pixel(image, 0, 0);
    bg_color = separator;
    SDL_Color prev = separator;
    size_t next = 0;
    SDL_Rect* open = nullptr;
    for (int x = 0; x < image->w; x++) {
        const SDL_Color cur = get_pixel(image, x, 0);
        if (compare_colors(bg_color, separator) && !compare_colors(cur, separator)) {
            bg_color = cur;
            SDL_SetColorKey(image, SDL_SRCCOLORKEY, SDL_MapRGB(image->format, bg_color.r, bg_color.g, bg_color.b));
        }
        if (!compare_colors(bg_color, separator)) {
            if (compare_colors(prev, separator) && compare_colors(cur, bg_color)) {
                open = nullptr;
                if (next < characters.size()) {
                    open = &glyphs[characters[next]];
                    *open = SDL_Rect { static_cast<Sint16>(x), 0, 0, 0 };
                }
                next++;
            } else if (compare_colors(prev, bg_color) && compare_colors(cur, separator) && open) {
                open->y = 0;
                open->w = static_cast<Uint16>(x - open->x);
                open->h = static_cast<Uint16>(image->h);
                open = nullptr;
            }
        }
        prev = cur;
    }
}

void BitmapFont::fill_width_table()
{
    width_table = new unsigned short[65536];
    std::memset(width_table, 0, 65536 * sizeof(unsigned short));
    for (const auto& glyph : glyphs) {
        if (glyph.first >= 0 && glyph.first < 65536)
            width_table[glyph.first] = glyph.second.w;
    }
}

void BitmapFont::close()
{
    if (screen_copy)
        SDL_FreeSurface(screen_copy);
    screen_copy = nullptr;
    copy_tried = false;
    if (!image)
        return;
    SDL_FreeSurface(image);
    image = nullptr;
    glyphs.clear();
    delete[] width_table;
    width_table = nullptr;
}

int BitmapFont::get_height() const
{
    return image ? image->h : 0;
}

int BitmapFont::get_width(const char* text) const
{
    int w = 0;
    for (const char* p = text; *p; p++)
        w += get_width_unicode(static_cast<unsigned char>(*p));
    return w;
}

int BitmapFont::get_width_utf8(const char* text) const
{
    int w = 0;
    const char* p = text;
    while (*p)
        w += get_width_unicode(util::utf8_next(p));
    return w;
}

int BitmapFont::get_width_unicode(const unsigned short* text) const
{
    int w = 0;
    for (const unsigned short* p = text; *p; p++)
        w += get_width_unicode(*p);
    return w;
}

// The image is converted once to the pixel format of the screen, when there is one as the font
// loads, or else of the first surface drawn on whose format differs from the file's. Converting a
// pixel gives the value a blit onto that surface would have written, so the copy draws the very
// same pixels, only without converting each one again. Surfaces of any other format are drawn on
// from the file's image.
SDL_Surface* BitmapFont::source_for(SDL_Surface* target)
{
    const SDL_PixelFormat* format = target->format;
    if (screen_copy && same_format(screen_copy->format, format))
        return screen_copy;
    // Palette targets are left alone: a blit there matches colours against a palette that may change.
    const bool worth_copying = format->BytesPerPixel >= 2 && !format->palette && !same_format(image->format, format)
        && !(image->flags & SDL_SRCALPHA);
    if (!copy_tried && worth_copying) {
        copy_tried = true;
        screen_copy = make_copy(format);
        if (screen_copy)
            return screen_copy;
    }
    return image;
}

SDL_Surface* BitmapFont::make_copy(const SDL_PixelFormat* format) const
{
    SDL_Surface* copy = SDL_CreateRGBSurface(SDL_SWSURFACE, image->w, image->h, format->BitsPerPixel, format->Rmask,
        format->Gmask, format->Bmask, format->Amask);
    if (!copy)
        return nullptr;
    // Blitting the copy then replaces pixels, an alpha channel included, as blitting the image does.
    SDL_SetAlpha(copy, 0, SDL_ALPHA_OPAQUE);
    // Every pixel is converted, the background's too; the copy gets its own key afterwards.
    const Uint32 key_flags = image->flags & SDL_SRCCOLORKEY;
    const Uint32 key = image->format->colorkey;
    SDL_SetColorKey(image, 0, 0);
    const bool copied = SDL_BlitSurface(image, nullptr, copy, nullptr) == 0;
    SDL_SetColorKey(image, key_flags, key);
    if (!copied || !key_copy(copy)) {
        SDL_FreeSurface(copy);
        return nullptr;
    }
    return copy;
}

// Gives the copy a colour key that leaves out exactly the pixels the image's own key leaves out.
// That is the background's colour in the copy's format, unless an inked pixel has come out as the
// same value: with fewer bits per colour, a shade one step from the background cannot be told
// from it, yet it is drawn and must stay drawn. Then the background takes a value no inked pixel has.
bool BitmapFont::key_copy(SDL_Surface* copy) const
{
    const int bytes = copy->format->BytesPerPixel;
    const Uint32 alpha = copy->format->Amask;
    Uint32 key = SDL_MapRGB(copy->format, bg_color.r, bg_color.g, bg_color.b) & ~alpha;
    if (SDL_MUSTLOCK(image))
        SDL_LockSurface(image);
    bool clash = false;
    bool rewrite = false;
    std::vector<Uint32> inked;
    each_pixel(image, copy, [&](Uint8* row, int x, bool left_out) {
        const Uint32 value = read_value(row, x, bytes) & ~alpha;
        if (left_out) {
            rewrite = rewrite || value != key;
        } else {
            clash = clash || value == key;
            if (inked.empty() || inked.back() != value)
                inked.push_back(value);
        }
    });
    bool ok = true;
    if (clash) {
        std::sort(inked.begin(), inked.end());
        ok = unused_value(inked, bytes, alpha, &key);
        rewrite = true;
    }
    if (ok && rewrite) {
        each_pixel(image, copy, [&](Uint8* row, int x, bool left_out) {
            if (left_out)
                write_value(row, x, bytes, key);
        });
    }
    if (ok)
        SDL_SetColorKey(copy, image->flags & SDL_SRCCOLORKEY, key);
    if (SDL_MUSTLOCK(image))
        SDL_UnlockSurface(image);
    return ok;
}

bool BitmapFont::start_string(SDL_Surface* target, int w, int x, int y, bool center_x, bool center_y, Pen& pen)
{
    if (!image || !target)
        return false;
    pen.source = source_for(target);
    // Centring rounds towards the left and the top: a text 5 pixels wide starts 3 pixels left of x.
    const int dx = center_x ? (-w) >> 1 : 0;
    const int dy = center_y ? (-get_height()) >> 1 : 0;
    pen.rect = SDL_Rect { static_cast<Sint16>(x + dx), 0, 0, 0 };
    pen.y = y + dy;
    pen.right_edge = target->clip_rect.x + target->clip_rect.w;
    return true;
}

// Draws one glyph of a string and moves the pen by its full width from where the blit left
// the rectangle: a glyph that begins left of the clip rectangle moves the pen to the clip
// edge first. Returns false once the pen is past the clip rectangle's right edge.
bool BitmapFont::put_glyph(unsigned short c, SDL_Surface* target, Pen& pen) const
{
    const auto found = glyphs.find(static_cast<wchar_t>(c));
    if (found == glyphs.end())
        return true;
    SDL_Rect source = found->second;
    pen.rect.y = static_cast<Sint16>(pen.y);
    SDL_UpperBlit(pen.source, &source, target, &pen.rect);
    const int next_x = pen.rect.x + source.w;
    if (next_x >= pen.right_edge)
        return false;
    pen.rect.x = static_cast<Sint16>(next_x);
    return true;
}

int BitmapFont::draw_text(const char* text, SDL_Surface* target, int x, int y, bool center_x, bool center_y)
{
    const int w = get_width(text);
    Pen pen;
    if (!start_string(target, w, x, y, center_x, center_y, pen))
        return w;
    for (const char* p = text; *p; p++) {
        if (!put_glyph(static_cast<unsigned char>(*p), target, pen))
            break;
    }
    return w;
}

int BitmapFont::draw_utf8(const char* text, SDL_Surface* target, int x, int y, bool center_x, bool center_y)
{
    const int w = get_width_utf8(text);
    Pen pen;
    if (!start_string(target, w, x, y, center_x, center_y, pen))
        return w;
    const char* p = text;
    while (*p) {
        if (!put_glyph(util::utf8_next(p), target, pen))
            break;
    }
    return w;
}

int BitmapFont::draw_unicode(const unsigned short* text, SDL_Surface* target, int x, int y, bool center_x, bool center_y)
{
    const int w = get_width_unicode(text);
    Pen pen;
    if (!start_string(target, w, x, y, center_x, center_y, pen))
        return w;
    for (const unsigned short* p = text; *p; p++) {
        if (!put_glyph(*p, target, pen))
            break;
    }
    return w;
}

int BitmapFont::draw_unicode(unsigned short c, SDL_Surface* target, int x, int y)
{
    if (!image || !target)
        return 0;
    const auto found = glyphs.find(static_cast<wchar_t>(c));
    if (found == glyphs.end())
        return 0;
    SDL_Rect source = found->second;
    SDL_Rect where { static_cast<Sint16>(x), static_cast<Sint16>(y), source.w, source.h };
    SDL_UpperBlit(source_for(target), &source, target, &where);
    return where.w;
}

int BitmapFont::draw_char(char c, SDL_Surface* target, int x, int y)
{
    return draw_unicode(static_cast<unsigned char>(c), target, x, y);
}

SDL_Color BitmapFont::get_pixel(SDL_Surface* surface, int x, int y)
{
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    const Uint32 value
        = read_value(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch, x, surface->format->BytesPerPixel);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    SDL_Color color { 0, 0, 0, 0 };
    SDL_GetRGB(value, surface->format, &color.r, &color.g, &color.b);
    return color;
}

bool BitmapFont::compare_colors(SDL_Color a, SDL_Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
