/*
 * Owns one SDL surface read from a BMP, keyed so magenta is transparent, and a copy in the
 * screen's format. unload frees both, and load and the destructor go through it.
 */
#include "graphics/Bitmap.h"

#include "graphics/BmpReader.h"

#include <cstdio>

Bitmap::Bitmap()
    : surface(NULL)
{
}

Bitmap::~Bitmap()
{
    unload();
}

void Bitmap::load_from_file(const char* path)
{
    unload();
    surface = util::load_bmp_checked(path);
    if (!surface) {
        std::fprintf(stderr, "Couldn't load imgae %s\n", SDL_GetError());
        return;
    }
    SDL_SetColorKey(surface, SDL_SRCCOLORKEY, SDL_MapRGB(surface->format, 255, 0, 255));
    if (SDL_Surface* screen = SDL_GetVideoSurface())
        screen_copy.make(surface, screen->format);
}

void Bitmap::unload()
{
    screen_copy.clear();
    if (surface) {
        SDL_FreeSurface(surface);
        surface = NULL;
    }
}

void Bitmap::draw(SDL_Surface* target, int x, int y)
{
    if (!surface || !target)
        return;
    SDL_Rect where;
    where.x = static_cast<Sint16>(x);
    where.y = static_cast<Sint16>(y);
    where.w = static_cast<Uint16>(surface->w);
    where.h = static_cast<Uint16>(surface->h);
    // With a null source rectangle the whole picture is blitted; SDL takes only x and y from where
    // and writes the clipped size back.
    if (SDL_UpperBlit(screen_copy.source_for(surface, target), NULL, target, &where) < 0)
        std::fprintf(stderr, "BlitSurface error: %s\n", SDL_GetError());
}

int Bitmap::w() const
{
    return surface ? surface->w : 0;
}

int Bitmap::h() const
{
    return surface ? surface->h : 0;
}
