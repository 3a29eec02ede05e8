/*
 * Makes a uniform document font whose glyphs are each inked in a colour that encodes their
 * position in the short glyph table, and decodes drawn pixels back into characters. ink puts the
 * position in red, with green 64 and blue 128 fixed; char_of_ink reverses this, and read_line
 * samples one pixel per glyph cell.
 */
#include "support/LayoutFont.h"
#include "text/LineInfo.h"

#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"

#include <vector>

namespace layout_font {

fixture::Rgb ink(int table_position)
{
    return fixture::Rgb { static_cast<Uint8>(table_position), 64, 128 };
}

unsigned short char_of_ink(fixture::Rgb c)
{
    const std::wstring& table = glyph_table::short_form();
    // Any colour without that green and blue, or with red past the end of the table, gives 0;
    // PAPER and SEPARATOR both do.
    if (c.g != 64 || c.b != 128 || c.r >= table.size())
        return 0;
    return static_cast<unsigned short>(table[c.r]);
}

bool make(BitmapFont& font, const std::string& path, int glyph_width, int height)
{
    const int count = static_cast<int>(glyph_table::short_form().size());
    std::vector<fixture::Rgb> inks;
    for (int k = 0; k < count; k++)
        inks.push_back(ink(k));
    if (!fixture::make_font_bmp(path, std::vector<int>(count, glyph_width), height, SEPARATOR, PAPER, inks))
        return false;
    font.load(path, glyph_table::short_form());
    return font.loaded();
}

std::u16string read_line(SDL_Surface* surface, int x, int y, int glyph_width)
{
    std::u16string text;
    // Stops when the next full cell would pass the surface's right edge, or at the first cell that
    // decodes to 0.
    for (int cx = x; cx + glyph_width <= surface->w; cx += glyph_width) {
        unsigned short c = char_of_ink(fixture::pixel_at(surface, cx, y + 1));
        if (c == 0)
            break;
        text.push_back(static_cast<char16_t>(c));
    }
    return text;
}

std::u16string codes_of(const LineInfo* line)
{
    std::u16string s;
    for (int k = 0; k < line->get_count(); k++)
        s.push_back(static_cast<char16_t>(line->get_char(k)));
    return s;
}

}
