#pragma once

#include "graphics/Pixels.h"
#include <SDL.h>

// A picture's pixels kept a second time in a drawing surface's format (the screen's), made once,
// so that drawing there copies pixels instead of converting each one. The copy is keyed to leave
// out exactly the pixels the picture's own colour key leaves out, and draws the very same pixels.
class ScreenCopy {
public:
    ScreenCopy();
    ~ScreenCopy();

    // Makes the copy of `image` for `format`, unless one was already tried or none is needed.
    void make(SDL_Surface* image, const SDL_PixelFormat* format);
    // The surface to blit onto `target`: the copy when it is in the target's format, else the
    // image itself (the copy is made first when none has been tried yet). Inline: text asks for
    // every glyph it draws.
    SDL_Surface* source_for(SDL_Surface* image, SDL_Surface* target)
    {
        if (!tried)
            make(image, target->format);
        return copy && pixels::same_format(copy->format, target->format) ? copy : image;
    }
    void clear();

private:
    ScreenCopy(const ScreenCopy&);
    ScreenCopy& operator=(const ScreenCopy&);

    SDL_Surface* copy;
    bool tried;
};
