/*
 * Turns each glyph's cell into runs of pixels that are not the colour key, read once from the
 * source surface, and draws a glyph by copying those runs with clipping. ready_for calls check,
 * which calls read for a new source and read_glyph for each cell. check then works out each run's
 * byte place for the target's pitch. draw uses source, runs, first_run and those places, so a
 * successful check for the same target must come before it. clear drops every cached answer.
 */
#include "graphics/GlyphInk.h"

#include "graphics/Pixels.h"

#include <cstring>

GlyphInk::GlyphInk()
    : source(NULL)
    , checked_target(NULL)
    , checked_format(NULL)
    , checked_flags(0)
{
}

bool GlyphInk::check(const SDL_Surface* from, SDL_Surface* target, const std::vector<SDL_Rect>& glyphs)
{
    // The runs are copied as raw bytes. That needs one pixel format, pixels reachable without
    // locking, and no alpha or RLE, since those blits would not be plain copies.
    const bool drawable = from && target && pixels::same_format(from->format, target->format) && !SDL_MUSTLOCK(from)
        && !SDL_MUSTLOCK(target) && !(from->flags & (SDL_SRCALPHA | SDL_RLEACCEL)) && from->pixels && target->pixels;
    if (!drawable || !read(from, glyphs))
        return false;
    const int bytes = target->format->BytesPerPixel;
    for (size_t r = 0; r < runs.size(); r++)
        runs[r].place = static_cast<Uint32>(runs[r].row * target->pitch + runs[r].x * bytes);
    checked_target = target;
    checked_format = target->format;
    checked_flags = target->flags;
    return true;
}

void GlyphInk::clear()
{
    source = NULL;
    checked_target = NULL;
    checked_format = NULL;
    checked_flags = 0;
    std::vector<Run>().swap(runs);
    std::vector<int>().swap(first_run);
}

bool GlyphInk::read(const SDL_Surface* from, const std::vector<SDL_Rect>& glyphs)
{
    // The runs depend only on the source, so a new target alone never rereads them.
    if (from == source)
        return true;
    clear();
    for (size_t k = 0; k < glyphs.size(); k++) {
        const SDL_Rect& cell = glyphs[k];
        // Row, column and length are Uint8, so cells wider or taller than 255 are refused. Cells
        // outside the image would read beyond its pixels. One bad cell refuses the whole font.
        if (cell.w > 255 || cell.h > 255 || cell.x < 0 || cell.y < 0 || cell.x + cell.w > from->w
            || cell.y + cell.h > from->h) {
            clear();
            return false;
        }
    }
    first_run.reserve(glyphs.size() + 1);
    for (size_t k = 0; k < glyphs.size(); k++) {
        first_run.push_back(static_cast<int>(runs.size()));
        read_glyph(from, glyphs[k]);
    }
    // This closing entry ends the last glyph's range, leaving first_run one longer than glyphs.
    first_run.push_back(static_cast<int>(runs.size()));
    source = from;
    return true;
}

// A pixel is drawn unless the source's colour key leaves it out; keys are compared without the
// alpha bits, as blits compare them.
void GlyphInk::read_glyph(const SDL_Surface* from, const SDL_Rect& cell)
{
    const int bytes = from->format->BytesPerPixel;
    const bool keyed = (from->flags & SDL_SRCCOLORKEY) != 0;
    const Uint32 mask = ~from->format->Amask;
    const Uint32 key = from->format->colorkey & mask;
    for (int row = 0; row < cell.h; row++) {
        const Uint8* line = static_cast<const Uint8*>(from->pixels) + (cell.y + row) * from->pitch + cell.x * bytes;
        int x = 0;
        while (x < cell.w) {
            // Keyed pixels are skipped first. Without a colour key every pixel is drawn, so each
            // row becomes a single run.
            while (x < cell.w && keyed && (pixels::read_value(line, x, bytes) & mask) == key)
                x++;
            const int start = x;
            while (x < cell.w && !(keyed && (pixels::read_value(line, x, bytes) & mask) == key))
                x++;
            if (x > start) {
                Run run;
                run.row = static_cast<Uint8>(row);
                run.x = static_cast<Uint8>(start);
                run.length = static_cast<Uint8>(x - start);
                run.offset = static_cast<Uint32>((cell.y + row) * from->pitch + (cell.x + start) * bytes);
                run.place = 0;
                runs.push_back(run);
            }
        }
    }
}

int GlyphInk::draw(int k, const SDL_Rect& cell, SDL_Surface* target, int x, int y) const
{
    const SDL_Rect& clip = target->clip_rect;
    // The cell is intersected with the clip rectangle. For example, with a clip of x 0, w 320, a
    // cell at x 315, w 8 gives left 315, right 320 and a return of 5.
    const int left = x > clip.x ? x : clip.x;
    const int right = x + cell.w < clip.x + clip.w ? x + cell.w : clip.x + clip.w;
    const int top = y > clip.y ? y : clip.y;
    const int bottom = y + cell.h < clip.y + clip.h ? y + cell.h : clip.y + clip.h;
    if (left >= right || top >= bottom)
        return 0;
    const int bytes = target->format->BytesPerPixel;
    const Uint8* from = static_cast<const Uint8*>(source->pixels);
    Uint8* to = static_cast<Uint8*>(target->pixels);
    // A glyph that draws nothing has no runs, and a font of such glyphs none at all.
    if (first_run[k] == first_run[k + 1])
        return right - left;
    const Run* run = &runs[first_run[k]];
    const Run* const last = run + (first_run[k + 1] - first_run[k]);
    // Most glyphs lie wholly inside the clip rectangle, on a 16-bit screen: their runs are copied
    // pixel by pixel, with nothing to cut.
    if (bytes == 2 && left == x && right == x + cell.w && top == y && bottom == y + cell.h) {
        Uint8* corner = to + y * target->pitch + x * 2;
        for (; run != last; run++) {
            Uint16* into = reinterpret_cast<Uint16*>(corner + run->place);
            const Uint16* pixels = reinterpret_cast<const Uint16*>(from + run->offset);
            for (int i = 0; i < run->length; i++)
                into[i] = pixels[i];
        }
        return right - left;
    }
    for (int r = first_run[k]; r < first_run[k + 1]; r++) {
        const Run& run = runs[r];
        const int row = y + run.row;
        if (row < top || row >= bottom)
            continue;
        int begin = x + run.x;
        int end = begin + run.length;
        // A run starting left of the clip loses its first pixels, and the source offset moves past
        // the same number. For example, with begin 310 and left 315, skipped is 5.
        const int skipped = begin < left ? left - begin : 0;
        begin += skipped;
        if (end > right)
            end = right;
        if (begin >= end)
            continue;
        std::memcpy(to + row * target->pitch + begin * bytes, from + run.offset + skipped * bytes,
            static_cast<size_t>(end - begin) * bytes);
    }
    return right - left;
}
