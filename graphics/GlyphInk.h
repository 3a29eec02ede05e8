#pragma once

#include <SDL.h>
#include <vector>

// The pixels a font's glyphs draw, as runs along their rows, read once from the surface the glyphs
// are drawn from: a glyph is then drawn by copying its runs, the very pixels a colour-keyed blit
// would draw, without testing every pixel of its cell against the key.
class GlyphInk {
public:
    GlyphInk();

    // Whether the glyphs of `from`, cut out as `glyphs`, can be drawn onto `target` by their runs:
    // both surfaces in one format, their pixels in reach without locking, no blending, and cells
    // small enough for a run's fields. The runs are read from `from` the first time; the answer is
    // kept for the target while its format and flags stay. Inline: asked for every glyph drawn.
    bool ready_for(const SDL_Surface* from, SDL_Surface* target, const std::vector<SDL_Rect>& glyphs)
    {
        if (from == source && target == checked_target && target->format == checked_format
            && target->flags == checked_flags)
            return true;
        return check(from, target, glyphs);
    }
    void clear();
    // Draws glyph `k`, whose cell is `cell`, of the source last read with the cell's top left corner
    // at x, y, within the target's clip rectangle, and returns the width of the cell that lies inside
    // it, as a blit reports it.
    int draw(int k, const SDL_Rect& cell, SDL_Surface* target, int x, int y) const;

private:
    // One run of drawn pixels: where its pixels begin in the source's bytes, where they go from the
    // cell's corner on the target last checked (its rows `pitch` bytes apart), its row and first
    // column in the cell, and its length.
    struct Run {
        Uint32 offset;
        Uint32 place;
        Uint8 row;
        Uint8 x;
        Uint8 length;
    };

    bool check(const SDL_Surface* from, SDL_Surface* target, const std::vector<SDL_Rect>& glyphs);
    bool read(const SDL_Surface* from, const std::vector<SDL_Rect>& glyphs);
    void read_glyph(const SDL_Surface* from, const SDL_Rect& cell);

    const SDL_Surface* source;
    const SDL_Surface* checked_target;
    const SDL_PixelFormat* checked_format;
    Uint32 checked_flags;
    std::vector<Run> runs;
    // The runs of glyph k are runs[first_run[k], first_run[k + 1]).
    std::vector<int> first_run;
};
