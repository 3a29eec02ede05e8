#pragma once

#include <SDL.h>
#include <cstddef>

namespace util {
// Reads a BMP file with SDL's reader and returns the surface only when it is safe to use: 1, 4, 8,
// 15, 16, 24 or 32 bits per pixel (1 to 4 bytes), a palette where the format needs one, and a
// sane, non-empty size. Null otherwise, with SDL's error text set to say why. The header is
// checked before SDL reads it, so the outcome does not depend on which SDL reader is linked.
SDL_Surface* load_bmp_checked(const char* path);
// The same for a BMP file held in memory.
SDL_Surface* load_bmp_checked_memory(const unsigned char* bytes, size_t size);
// The same for a stream, which it closes.
SDL_Surface* load_bmp_checked_rw(SDL_RWops* rw);
}
