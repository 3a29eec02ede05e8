#include "graphics/ScreenCopy.h"

#include "graphics/Pixels.h"

#include <vector>

namespace {

using pixels::read_value;
using pixels::write_value;

// Calls visit(copy_row, x, left_out) for every pixel of a copy of `image`, left_out where the
// image's colour key keeps the pixel out of blits (blits compare keys without the alpha bits).
template <typename Visit>
void each_pixel(const SDL_Surface* image, SDL_Surface* copy, Visit visit)
{
    const bool keyed = (image->flags & SDL_SRCCOLORKEY) != 0;
    const Uint32 mask = ~image->format->Amask;
    const Uint32 key = image->format->colorkey & mask;
    const int bytes = image->format->BytesPerPixel;
    for (int y = 0; y < image->h; y++) {
        const Uint8* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
        Uint8* copy_row = static_cast<Uint8*>(copy->pixels) + y * copy->pitch;
        for (int x = 0; x < image->w; x++)
            visit(copy_row, x, keyed && (read_value(row, x, bytes) & mask) == key);
    }
}

// Drawn values are noted below this bound, and a key that clashes with a drawn pixel moves below it.
const Uint32 KEY_VALUES = 65536;

// Looks at the copy's pixels against its key: whether any is left out, whether a drawn one has
// the key's value, whether a left-out one has another value, and which values drawn pixels have.
struct KeySurvey {
    KeySurvey(int bytes, Uint32 alpha, Uint32 key, std::vector<bool>& drawn, bool& any_left_out, bool& clash,
        bool& rewrite)
        : bytes(bytes)
        , alpha(alpha)
        , key(key)
        , drawn(drawn)
        , any_left_out(any_left_out)
        , clash(clash)
        , rewrite(rewrite)
    {
    }
    void operator()(Uint8* row, int x, bool left_out)
    {
        const Uint32 value = read_value(row, x, bytes) & ~alpha;
        if (left_out) {
            any_left_out = true;
            rewrite = rewrite || value != key;
        } else {
            clash = clash || value == key;
            if (value < KEY_VALUES)
                drawn[value] = true;
        }
    }

    const int bytes;
    const Uint32 alpha;
    const Uint32 key;
    std::vector<bool>& drawn;
    bool& any_left_out;
    bool& clash;
    bool& rewrite;
};

// Writes the key into every left-out pixel of the copy.
struct KeyWriter {
    KeyWriter(int bytes, Uint32 key)
        : bytes(bytes)
        , key(key)
    {
    }
    void operator()(Uint8* row, int x, bool left_out)
    {
        if (left_out)
            write_value(row, x, bytes, key);
    }

    const int bytes;
    const Uint32 key;
};

// Gives the copy a colour key that leaves out exactly the pixels the image's own key leaves out.
// That is the key colour in the copy's format, unless a drawn pixel has come out as the same
// value: with fewer bits per colour, a shade one step from the key cannot be told from it, yet
// it is drawn and must stay drawn. Then the left-out pixels take the lowest value below 65 536
// (without alpha bits) that no drawn pixel has; with none free, no copy is made. A picture whose
// key leaves nothing out gets no key, so drawing it is a plain copy of rows.
bool key_copy(SDL_Surface* image, SDL_Surface* copy)
{
    const int bytes = copy->format->BytesPerPixel;
    const Uint32 alpha = copy->format->Amask;
    Uint8 r, g, b;
    SDL_GetRGB(image->format->colorkey, image->format, &r, &g, &b);
    Uint32 key = SDL_MapRGB(copy->format, r, g, b) & ~alpha;
    if (SDL_MUSTLOCK(image))
        SDL_LockSurface(image);
    bool any_left_out = false;
    bool clash = false;
    bool rewrite = false;
    std::vector<bool> drawn(KEY_VALUES, false);
    each_pixel(image, copy, KeySurvey(bytes, alpha, key, drawn, any_left_out, clash, rewrite));
    bool ok = true;
    if (any_left_out && clash) {
        ok = false;
        for (Uint32 v = 0; v < KEY_VALUES && !ok; v++) {
            if (!(v & alpha) && !drawn[v]) {
                key = v;
                ok = true;
            }
        }
        rewrite = true;
    }
    if (ok && any_left_out && rewrite) {
        each_pixel(image, copy, KeyWriter(bytes, key));
    }
    if (ok && any_left_out)
        SDL_SetColorKey(copy, SDL_SRCCOLORKEY, key);
    if (SDL_MUSTLOCK(image))
        SDL_UnlockSurface(image);
    return ok;
}

// Converting a pixel gives the value a blit onto that format would have written, so the copy
// draws what the image draws. Palette targets are left alone: a blit there matches colours
// against a palette that may change. Pictures with an alpha channel blend, and are left alone too.
bool worth_copying(const SDL_Surface* image, const SDL_PixelFormat* format)
{
    return format->BytesPerPixel >= 2 && !format->palette && !pixels::same_format(image->format, format)
        && !(image->flags & SDL_SRCALPHA);
}

SDL_Surface* convert(SDL_Surface* image, const SDL_PixelFormat* format)
{
    SDL_Surface* copy = SDL_CreateRGBSurface(SDL_SWSURFACE, image->w, image->h, format->BitsPerPixel, format->Rmask,
        format->Gmask, format->Bmask, format->Amask);
    if (!copy)
        return NULL;
    // Blitting the copy then replaces pixels, an alpha channel included, as blitting the image does.
    SDL_SetAlpha(copy, 0, SDL_ALPHA_OPAQUE);
    // Every pixel is converted, the left-out ones too; the copy gets its own key afterwards.
    const Uint32 key_flags = image->flags & SDL_SRCCOLORKEY;
    const Uint32 key = image->format->colorkey;
    SDL_SetColorKey(image, 0, 0);
    const bool copied = SDL_BlitSurface(image, NULL, copy, NULL) == 0;
    SDL_SetColorKey(image, key_flags, key);
    if (!copied || !key_copy(image, copy)) {
        SDL_FreeSurface(copy);
        return NULL;
    }
    return copy;
}

}

ScreenCopy::ScreenCopy()
    : copy(NULL)
    , tried(false)
{
}

ScreenCopy::~ScreenCopy()
{
    clear();
}

void ScreenCopy::make(SDL_Surface* image, const SDL_PixelFormat* format)
{
    if (tried || !image || !worth_copying(image, format))
        return;
    tried = true;
    copy = convert(image, format);
}

void ScreenCopy::clear()
{
    if (copy)
        SDL_FreeSurface(copy);
    copy = NULL;
    tried = false;
}
