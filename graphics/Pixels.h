#pragma once

#include <SDL.h>
#include <cstring>

// Reading and writing single pixels of a surface, comparing their colours, and keying one colour
// out. All inline: drawing compares formats for every glyph, and a font reads its marker row pixel
// by pixel.
namespace pixels {
// A pixel's bytes, in memory order, make the low bytes of its value. Rows must be locked where
// their surface needs it.
inline Uint32 read_value(const Uint8* row, int x, int bytes)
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

inline void write_value(Uint8* row, int x, int bytes, Uint32 value)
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

inline bool same_format(const SDL_PixelFormat* a, const SDL_PixelFormat* b)
{
    return a->BitsPerPixel == b->BitsPerPixel && a->BytesPerPixel == b->BytesPerPixel && a->Rmask == b->Rmask
        && a->Gmask == b->Gmask && a->Bmask == b->Bmask && a->Amask == b->Amask && !a->palette && !b->palette;
}

// The colour of one pixel, locking the surface for the read where it needs it; alpha is left 0.
inline SDL_Color read_color(SDL_Surface* surface, int x, int y)
{
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    const Uint32 value
        = read_value(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch, x, surface->format->BytesPerPixel);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    SDL_Color color = { 0, 0, 0, 0 };
    SDL_GetRGB(value, surface->format, &color.r, &color.g, &color.b);
    return color;
}

// Compares red, green and blue only.
inline bool same_color(SDL_Color a, SDL_Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// Leaves the pixels of `color` out of blits from `surface`.
inline void key_out(SDL_Surface* surface, SDL_Color color)
{
    SDL_SetColorKey(surface, SDL_SRCCOLORKEY, SDL_MapRGB(surface->format, color.r, color.g, color.b));
}
}
