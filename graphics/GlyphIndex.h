#pragma once

#include <SDL.h>
#include <string>
#include <vector>

// Finds the glyph of any 16-bit code in the same two reads: one index per 256 codes, as a font's
// characters gather in a few such pages (Latin-1, punctuation, arrows, fullwidth letters).
class GlyphIndex {
public:
    GlyphIndex();

    // Indexes glyphs[k] under characters[k] for every glyph (there are at least as many characters);
    // a code named twice keeps its later glyph, and characters beyond 16 bits are left out. The
    // glyphs must stay where they are while the index is used.
    void build(const std::wstring& characters, const std::vector<SDL_Rect>& glyphs);
    void clear();
    // The glyph of `c`, or null when the font has none.
    const SDL_Rect* find(unsigned short c) const { return pages[c >> 8][c & 0xFF]; }

private:
    GlyphIndex(const GlyphIndex&);
    GlyphIndex& operator=(const GlyphIndex&);

    // Every page points at 256 entries; pages with no glyph share one page of nulls, so a look-up
    // never tests for a missing page.
    const SDL_Rect* const* pages[256];
    // The pages that hold glyphs, 256 entries each, one after another.
    std::vector<const SDL_Rect*> entries;
};
