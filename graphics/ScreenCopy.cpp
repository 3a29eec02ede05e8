#include "graphics/ScreenCopy.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace pixels {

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

}

namespace {

using pixels::read_value;
using pixels::write_value;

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

// Gives the copy a colour key that leaves out exactly the pixels the image's own key leaves out.
// That is the key colour in the copy's format, unless a drawn pixel has come out as the same
// value: with fewer bits per colour, a shade one step from the key cannot be told from it, yet
// it is drawn and must stay drawn. Then the left-out pixels take a value no drawn pixel has.
// A picture whose key leaves nothing out gets no key, so drawing it is a plain copy of rows.
bool key_copy(SDL_Surface* image, SDL_Surface* copy)
{
    const int bytes = copy->format->BytesPerPixel;
    const Uint32 alpha = copy->format->Amask;
    Uint8 r, g, b;
    SDL_GetRGB(image->format->colorkey, image->format, &r, &g, &b);
    Uint32 key = SDL_MapRGB(copy->format, r, g, b) & ~alpha;
    if (SDL_MUSTLOCK(image))
        SDL_LockSurface(image);
    bool any_left_out = false;
    bool clash = false;
    bool rewrite = false;
    std::vector<Uint32> drawn;
    each_pixel(image, copy, [&](Uint8* row, int x, bool left_out) {
        const Uint32 value = read_value(row, x, bytes) & ~alpha;
        if (left_out) {
            any_left_out = true;
            rewrite = rewrite || value != key;
        } else {
            clash = clash || value == key;
            if (drawn.empty() || drawn.back() != value)
                drawn.push_back(value);
        }
    });
    bool ok = true;
    if (any_left_out && clash) {
        std::sort(drawn.begin(), drawn.end());
        ok = unused_value(drawn, bytes, alpha, &key);
        rewrite = true;
    }
    if (ok && any_left_out && rewrite) {
        each_pixel(image, copy, [&](Uint8* row, int x, bool left_out) {
            if (left_out)
                write_value(row, x, bytes, key);
        });
    }
    if (ok && any_left_out)
        SDL_SetColorKey(copy, SDL_SRCCOLORKEY, key);
    if (SDL_MUSTLOCK(image))
        SDL_UnlockSurface(image);
    return ok;
}

// Converting a pixel gives the value a blit onto that format would have written, so the copy
// draws what the image draws. Palette targets are left alone: a blit there matches colours
// against a palette that may change. Pictures with an alpha channel blend, and are left alone too.
bool worth_copying(const SDL_Surface* image, const SDL_PixelFormat* format)
{
    return format->BytesPerPixel >= 2 && !format->palette && !pixels::same_format(image->format, format)
        && !(image->flags & SDL_SRCALPHA);
}

SDL_Surface* convert(SDL_Surface* image, const SDL_PixelFormat* format)
{
    SDL_Surface* copy = SDL_CreateRGBSurface(SDL_SWSURFACE, image->w, image->h, format->BitsPerPixel, format->Rmask,
        format->Gmask, format->Bmask, format->Amask);
    if (!copy)
        return nullptr;
    // Blitting the copy then replaces pixels, an alpha channel included, as blitting the image does.
    SDL_SetAlpha(copy, 0, SDL_ALPHA_OPAQUE);
    // Every pixel is converted, the left-out ones too; the copy gets its own key afterwards.
    const Uint32 key_flags = image->flags & SDL_SRCCOLORKEY;
    const Uint32 key = image->format->colorkey;
    SDL_SetColorKey(image, 0, 0);
    const bool copied = SDL_BlitSurface(image, nullptr, copy, nullptr) == 0;
    SDL_SetColorKey(image, key_flags, key);
    if (!copied || !key_copy(image, copy)) {
        SDL_FreeSurface(copy);
        return nullptr;
    }
    return copy;
}

}

ScreenCopy::~ScreenCopy()
{
    clear();
}

void ScreenCopy::make(SDL_Surface* image, const SDL_PixelFormat* format)
{
    if (tried || !image || !worth_copying(image, format))
        return;
    tried = true;
    copy = convert(image, format);
}

SDL_Surface* ScreenCopy::source_for(SDL_Surface* image, SDL_Surface* target)
{
    make(image, target->format);
    if (copy && pixels::same_format(copy->format, target->format))
        return copy;
    return image;
}

void ScreenCopy::clear()
{
    if (copy)
        SDL_FreeSurface(copy);
    copy = nullptr;
    tried = false;
}
