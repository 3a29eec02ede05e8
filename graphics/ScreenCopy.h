#pragma once

#include <SDL.h>
#include <cstring>

// A picture's pixels kept a second time in a drawing surface's format (the screen's), made once,
// so that drawing there copies pixels instead of converting each one. The copy is keyed to leave
// out exactly the pixels the picture's own colour key leaves out, and draws the very same pixels.
class ScreenCopy {
public:
    ScreenCopy() = default;
    ~ScreenCopy();
    ScreenCopy(const ScreenCopy&) = delete;
    ScreenCopy& operator=(const ScreenCopy&) = delete;

    // Makes the copy of `image` for `format`, unless one was already tried or none is needed.
    void make(SDL_Surface* image, const SDL_PixelFormat* format);
    // The surface to blit onto `target`: the copy when it is in the target's format, else the
    // image itself (the copy is made first when none has been tried yet).
    SDL_Surface* source_for(SDL_Surface* image, SDL_Surface* target);
    void clear();

private:
    SDL_Surface* copy { nullptr };
    bool tried { false };
};

namespace pixels {
// A pixel's bytes, in memory order, make the low bytes of its value. Rows must be locked where
// their surface needs it.
inline Uint32 read_value(const Uint8* row, int x, int bytes)
{
    switch (bytes) {
    case 1:
        return row[x];
    case 2: {
        Uint16 v;
        std::memcpy(&v, row + 2 * x, 2);
        return v;
    }
    case 4: {
        Uint32 v;
        std::memcpy(&v, row + 4 * x, 4);
        return v;
    }
    default: {
        Uint32 v = 0;
        std::memcpy(reinterpret_cast<Uint8*>(&v) + (SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0), row + 3 * x, 3);
        return v;
    }
    }
}

inline void write_value(Uint8* row, int x, int bytes, Uint32 value)
{
    switch (bytes) {
    case 1:
        row[x] = static_cast<Uint8>(value);
        break;
    case 2: {
        const Uint16 v = static_cast<Uint16>(value);
        std::memcpy(row + 2 * x, &v, 2);
        break;
    }
    case 4:
        std::memcpy(row + 4 * x, &value, 4);
        break;
    default:
        std::memcpy(row + 3 * x, reinterpret_cast<const Uint8*>(&value) + (SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0), 3);
        break;
    }
}

bool same_format(const SDL_PixelFormat* a, const SDL_PixelFormat* b);
}
