// Preloaded into the real program by a test: the video mode can never be set.
#include <SDL.h>

extern "C" SDL_Surface* SDL_SetVideoMode(int, int, int, Uint32)
{
    SDL_SetError("no mode for this test");
    return nullptr;
}
