#include "tools/TrueTypeFont.h"

TrueTypeFont::TrueTypeFont(const std::string& path, int size)
{
    // SDL_ttf counts its initialisations, so this reference never ends another holder's.
    if (TTF_Init() != 0)
        return;
    initialised = true;
    font = TTF_OpenFont(path.c_str(), size);
}

TrueTypeFont::~TrueTypeFont()
{
    if (font)
        TTF_CloseFont(font);
    if (initialised)
        TTF_Quit();
}
