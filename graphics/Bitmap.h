#pragma once

#include "graphics/ScreenCopy.h"
#include <SDL.h>
#include <cstddef>

// A picture read from a BMP file, drawn whole with magenta (255, 0, 255) as its transparent colour.
class Bitmap {
public:
    Bitmap();
    ~Bitmap();

    void load_from_file(const char* path);
    void unload();
    bool loaded() const { return surface != NULL; }
    void draw(SDL_Surface* target, int x, int y);
    int w() const;
    int h() const;

private:
    Bitmap(const Bitmap&);
    Bitmap& operator=(const Bitmap&);

    SDL_Surface* surface;
    // The picture in the screen's pixel format, made as it loads (or at the first draw on a
    // surface of another format when no screen is open yet), so drawing copies pixels.
    ScreenCopy screen_copy;
};
