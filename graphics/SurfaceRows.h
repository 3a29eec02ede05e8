#pragma once

#include <SDL.h>

// Whole rows of pixels moved within one surface.
namespace surface_rows {

// Moves `count` rows that begin at row `from` so that they begin at row `to`, the two stretches may
// overlap. Rows outside the surface are not touched.
void move(SDL_Surface* surface, int from, int to, int count);

}
