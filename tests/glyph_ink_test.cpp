// Glyphs drawn by copying their runs of drawn pixels put exactly the pixels a colour-keyed blit
// puts, cut at the clip rectangle on every side, on 16-bit and 32-bit surfaces alike.
#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"
#include "support/FixtureImages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string FONT = std::string(VELLUM_RUN_DIR) + "/fonts/DejaVu_Serif.bmp";
const fixture::Rgb PAPER { 250, 240, 200 };

struct Place {
    int x;
    int y;
    SDL_Rect clip;
};

// Draws `text` a glyph at a time at each place in turn, on a fresh canvas each, and returns every
// canvas's pixels one after another.
std::vector<fixture::Rgb> drawn(BitmapFont& font, int bits, const std::u16string& text, const std::vector<Place>& places)
{
    std::vector<fixture::Rgb> pixels;
    for (const Place& place : places) {
        SDL_Surface* canvas = fixture::make_canvas(48, 40, PAPER, bits);
        SDL_Rect clip = place.clip;
        SDL_SetClipRect(canvas, &clip);
        for (char16_t c : text)
            font.draw_unicode(static_cast<unsigned short>(c), canvas, place.x, place.y);
        for (int y = 0; y < canvas->h; y++) {
            const std::vector<fixture::Rgb> row = fixture::row_at(canvas, 0, y, canvas->w);
            pixels.insert(pixels.end(), row.begin(), row.end());
        }
        SDL_FreeSurface(canvas);
    }
    return pixels;
}

TEST(GlyphInkTest, RunsDrawWhatABlitDrawsInsideTheClipRectangle)
{
    fixture::SdlVideo video;
    ASSERT_TRUE(video.ok());
    const std::u16string text = u"Ag\u00C9\u00DFW,;j|";
    const SDL_Rect whole = { 0, 0, 48, 40 };
    const SDL_Rect middle = { 10, 8, 20, 12 };
    const std::vector<Place> places = { { 4, 4, whole }, { -5, 4, whole }, { 40, 30, whole }, { 4, -9, whole },
        { 6, 4, middle }, { 25, 15, middle }, { 10, 2, middle }, { 3, 16, middle }, { 40, 2, middle } };
    for (int bits : { 16, 32 }) {
        SCOPED_TRACE(bits);
        // A font draws from a copy of its picture in the format of the first surface it draws on, by
        // runs; on a surface of another format it blits from the picture itself.
        BitmapFont by_runs;
        by_runs.load(FONT, glyph_table::short_form());
        BitmapFont by_blits;
        by_blits.load(FONT, glyph_table::short_form());
        ASSERT_TRUE(by_runs.loaded());
        drawn(by_blits, bits == 16 ? 32 : 16, text, { places[0] });
        const std::vector<fixture::Rgb> runs = drawn(by_runs, bits, text, places);
        const std::vector<fixture::Rgb> blits = drawn(by_blits, bits, text, places);
        EXPECT_TRUE(runs == blits);
        EXPECT_NE(std::count(runs.begin(), runs.end(), PAPER), static_cast<long>(runs.size())) << "something is drawn";
    }
}

}
