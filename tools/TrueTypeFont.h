#pragma once

#include <SDL_ttf.h>
#include <string>

// A TrueType font opened at one pixel size, closed again when it goes. It holds its own reference on
// SDL_ttf (TTF_Init, balanced by TTF_Quit), so it works whether or not the library is already set up.
class TrueTypeFont {
public:
    TrueTypeFont(const std::string& path, int size);
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    // Null when the font could not be opened; TTF_GetError() then says why.
    TTF_Font* get() const { return font; }

private:
    bool initialised { false };
    TTF_Font* font { nullptr };
};
