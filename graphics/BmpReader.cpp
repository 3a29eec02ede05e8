#include "graphics/BmpReader.h"

#include <cstdio>

namespace util {

// Larger than any skin picture or font strip; keeps a damaged or hostile header from
// making the reader allocate gigabytes.
static const long long MAX_PIXELS = 4000000;

static Uint32 read_le(const Uint8* p, int bytes)
{
    Uint32 v = 0;
    for (int i = bytes - 1; i >= 0; i--)
        v = (v << 8) | p[i];
    return v;
}

static bool size_is_sane(long long width, long long height)
{
    const char* problem = NULL;
    if (width <= 0 || height <= 0)
        problem = "has no pixels";
    else if (width * height > MAX_PIXELS)
        problem = "is too large";
    if (!problem)
        return true;
    // SDL's own formatter knows no 64-bit numbers, so the text is made here.
    char text[96];
    std::snprintf(text, sizeof text, "BMP %s (%lld x %lld)", problem, width, height);
    SDL_SetError("%s", text);
    return false;
}

// The pixel sizes the reader turns into surfaces of 1 to 4 bytes per pixel. Any other count
// (65530 to 65535 among them, which came back as 0 bytes per pixel) is refused.
static bool bit_count_is_usable(Uint32 bits)
{
    switch (bits) {
    case 1:
    case 4:
    case 8:
    case 15:
    case 16:
    case 24:
    case 32:
        return true;
    default:
        SDL_SetError("BMP of %u bits per pixel cannot be read", static_cast<unsigned>(bits));
        return false;
    }
}

// Looks at the size and pixel depth in the file's header before SDL's reader allocates anything
// for them. A file that does not begin with "BM" is left for the reader to refuse; one that does
// must hold a whole header, since the reader would take the missing fields for values.
static bool header_is_sane(SDL_RWops* rw)
{
    Uint8 header[30];
    const int got = SDL_RWread(rw, header, 1, sizeof header);
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    if (got < 2 || header[0] != 'B' || header[1] != 'M')
        return true;
    const bool os2_header = got >= 18 && read_le(header + 14, 4) == 12;
    if (got < (os2_header ? 26 : 30)) {
        SDL_SetError("BMP header is cut short");
        return false;
    }
    long long width;
    long long height;
    Uint32 bits;
    if (os2_header) {
        width = read_le(header + 18, 2);
        height = read_le(header + 20, 2);
        bits = read_le(header + 24, 2);
    } else {
        width = static_cast<Sint32>(read_le(header + 18, 4));
        height = static_cast<Sint32>(read_le(header + 22, 4));
        if (height < 0)
            height = -height; // rows stored top-down
        bits = read_le(header + 28, 2);
    }
    return bit_count_is_usable(bits) && size_is_sane(width, height);
}

static bool surface_is_usable(const SDL_Surface* surface)
{
    const SDL_PixelFormat* format = surface->format;
    // Every pixel reader and blit relies on this, whatever the file's header said.
    if (format->BytesPerPixel < 1 || format->BytesPerPixel > 4) {
        SDL_SetError("BMP of %d bits per pixel cannot be read", format->BitsPerPixel);
        return false;
    }
    if (format->BitsPerPixel <= 8
        && (!format->palette || !format->palette->colors || format->palette->ncolors <= 0)) {
        SDL_SetError("BMP of %d bits per pixel has no palette", format->BitsPerPixel);
        return false;
    }
    if (!size_is_sane(surface->w, surface->h))
        return false;
    if (surface->pitch < surface->w * format->BytesPerPixel) {
        SDL_SetError("BMP rows are too wide (%d pixels)", surface->w);
        return false;
    }
    return true;
}

// The fourth byte of a 32-bit picture's pixels is filled as painting programs like. Some SDL 1.2
// libraries read it as alpha and would blend the picture; others keep it in the pixel, where the
// colour key sees it and magenta stops being transparent. Pictures are drawn opaque with their colour
// key, so the alpha channel is dropped and the byte cleared.
static SDL_Surface* without_alpha(SDL_Surface* surface)
{
    if (surface->format->Amask != 0) {
        SDL_PixelFormat opaque = *surface->format;
        opaque.Amask = 0;
        opaque.Ashift = 0;
        opaque.Aloss = 8;
        opaque.alpha = SDL_ALPHA_OPAQUE;
        SDL_SetAlpha(surface, 0, SDL_ALPHA_OPAQUE);
        SDL_Surface* copy = SDL_ConvertSurface(surface, &opaque, SDL_SWSURFACE);
        SDL_FreeSurface(surface);
        if (!copy)
            return NULL;
        surface = copy;
    }
    if (surface->format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0)
        return surface;
    const SDL_PixelFormat* format = surface->format;
    const Uint32 colour_bits = format->Rmask | format->Gmask | format->Bmask;
    for (int y = 0; y < surface->h; y++) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; x++)
            row[x] &= colour_bits;
    }
    SDL_UnlockSurface(surface);
    return surface;
}

SDL_Surface* load_bmp_checked(const char* path)
{
    return load_bmp_checked_rw(SDL_RWFromFile(path, "rb"));
}

SDL_Surface* load_bmp_checked_memory(const unsigned char* bytes, size_t size)
{
    return load_bmp_checked_rw(SDL_RWFromConstMem(bytes, static_cast<int>(size)));
}

SDL_Surface* load_bmp_checked_rw(SDL_RWops* rw)
{
    if (!rw)
        return NULL;
    if (!header_is_sane(rw)) {
        SDL_RWclose(rw);
        return NULL;
    }
    SDL_Surface* surface = SDL_LoadBMP_RW(rw, 1);
    if (!surface)
        return NULL;
    if (!surface_is_usable(surface)) {
        SDL_FreeSurface(surface);
        return NULL;
    }
    return without_alpha(surface);
}

}
