#include "graphics/GlyphIndex.h"

#include <cstddef>

namespace {

const int PAGES = 256;
const int PAGE_SIZE = 256;
const SDL_Rect* const NO_GLYPHS[PAGE_SIZE] = { NULL };

// wchar_t is signed on some machines and unsigned on others (ARM): one unsigned test covers both.
bool fits_16_bits(wchar_t c)
{
    return static_cast<unsigned long>(c) < 65536;
}

}

GlyphIndex::GlyphIndex()
{
    clear();
}

void GlyphIndex::clear()
{
    entries.clear();
    for (int p = 0; p < PAGES; p++)
        pages[p] = NO_GLYPHS;
}

void GlyphIndex::build(const std::wstring& characters, const std::vector<SDL_Rect>& glyphs)
{
    clear();
    // Each page that holds a glyph gets the next 256 entries.
    int place[PAGES];
    for (int p = 0; p < PAGES; p++)
        place[p] = -1;
    int used = 0;
    for (size_t k = 0; k < glyphs.size(); k++) {
        if (fits_16_bits(characters[k]) && place[characters[k] >> 8] < 0)
            place[characters[k] >> 8] = used++;
    }
    entries.assign(static_cast<size_t>(used) * PAGE_SIZE, static_cast<const SDL_Rect*>(NULL));
    for (size_t k = 0; k < glyphs.size(); k++) {
        if (fits_16_bits(characters[k]))
            entries[place[characters[k] >> 8] * PAGE_SIZE + (characters[k] & 0xFF)] = &glyphs[k];
    }
    for (int p = 0; p < PAGES; p++) {
        if (place[p] >= 0)
            pages[p] = &entries[place[p] * PAGE_SIZE];
    }
}
