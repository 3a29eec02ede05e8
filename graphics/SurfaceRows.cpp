/*
 * Moves whole pixel rows within one surface, checking the bounds and locking the surface where
 * needed.
 */
#include "graphics/SurfaceRows.h"

#include <cstring>

namespace surface_rows {

void move(SDL_Surface* surface, int from, int to, int count)
{
    if (!surface || count <= 0 || from < 0 || to < 0 || from + count > surface->h || to + count > surface->h)
        return;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        return;
    Uint8* pixels = static_cast<Uint8*>(surface->pixels);
    const size_t pitch = surface->pitch;
    // memmove, as the two stretches may overlap; whole pitches copy each row's padding too.
    std::memmove(pixels + to * pitch, pixels + from * pitch, count * pitch);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
}

}
