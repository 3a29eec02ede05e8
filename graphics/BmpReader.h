#pragma once

#include <SDL.h>

namespace util {
// Reads a BMP file with SDL's reader and returns the surface only when it is safe to use:
// a palette where the format needs one, and a sane, non-empty size. Null otherwise, with
// SDL's error text set to say why.
SDL_Surface* load_bmp_checked(const char* path);
}
