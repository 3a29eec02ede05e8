// Pictures and fonts keep a copy in the screen's pixel format and draw from it. What reaches the
// screen must be, pixel for pixel, what a colour-keyed blit of the file's own picture puts there.
#include "graphics/Bitmap.h"
#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"
#include "support/FixtureImages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <dirent.h>
#include <string>
#include <vector>

using namespace fixture;

namespace {

const std::string RUN_DIR = VELLUM_RUN_DIR;

// Every pixel a different colour, so that a pixel drawn where it should have been left alone shows.
SDL_Surface* patterned_like(const SDL_PixelFormat* f, int w, int h)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            SDL_Rect one { static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1 };
            SDL_FillRect(s, &one,
                SDL_MapRGB(s->format, static_cast<Uint8>(x * 37), static_cast<Uint8>(y * 53), static_cast<Uint8>(x ^ y)));
        }
    }
    return s;
}

// The number of rows that differ.
int differing_rows(SDL_Surface* a, SDL_Surface* b)
{
    const size_t row = static_cast<size_t>(a->w) * a->format->BytesPerPixel;
    int differ = 0;
    for (int y = 0; y < a->h; y++) {
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch, row))
            differ++;
    }
    return differ;
}

// The file read as SDL reads it, keyed on `key`: the way pictures and glyphs used to be drawn.
SDL_Surface* keyed_file(const std::string& path, Rgb key)
{
    SDL_Surface* file = SDL_LoadBMP(path.c_str());
    if (file)
        SDL_SetColorKey(file, SDL_SRCCOLORKEY, SDL_MapRGB(file->format, key.r, key.g, key.b));
    return file;
}

// Draws `picture` on a patterned surface of `format` and compares it with a blit of the file.
void expect_picture_drawn_as_the_file(Bitmap& picture, const std::string& path, const SDL_PixelFormat* format)
{
    SDL_Surface* file = keyed_file(path, MAGENTA);
    ASSERT_NE(file, nullptr) << path;
    SDL_Surface* got = patterned_like(format, file->w + 3, file->h + 2);
    SDL_Surface* expected = patterned_like(format, file->w + 3, file->h + 2);
    picture.draw(got, 2, 1);
    SDL_Rect where { 2, 1, 0, 0 };
    SDL_BlitSurface(file, nullptr, expected, &where);
    EXPECT_EQ(differing_rows(got, expected), 0) << path;
    SDL_FreeSurface(got);
    SDL_FreeSurface(expected);
    SDL_FreeSurface(file);
}

// Draws the whole character table with `font` and compares it with blits of the file's glyphs,
// cut out here from the marker row: a run of background between two separators is a glyph.
void expect_font_drawn_as_the_file(BitmapFont& font, const std::string& path, const std::wstring& table,
    const SDL_PixelFormat* format)
{
    const SDL_Color bg = font.get_bg_color();
    SDL_Surface* file = keyed_file(path, Rgb { bg.r, bg.g, bg.b });
    ASSERT_NE(file, nullptr) << path;
    const SDL_Color separator = BitmapFont::get_pixel(file, 0, 0);
    std::vector<SDL_Rect> glyphs;
    int open = -1;
    for (int x = 1; x < file->w; x++) {
        const SDL_Color prev = BitmapFont::get_pixel(file, x - 1, 0);
        const SDL_Color cur = BitmapFont::get_pixel(file, x, 0);
        if (BitmapFont::compare_colors(prev, separator) && BitmapFont::compare_colors(cur, bg))
            open = x;
        else if (BitmapFont::compare_colors(prev, bg) && BitmapFont::compare_colors(cur, separator) && open >= 0)
            glyphs.push_back(SDL_Rect { static_cast<Sint16>(open), 0, static_cast<Uint16>(x - open),
                static_cast<Uint16>(file->h) });
    }
    ASSERT_GE(glyphs.size(), table.size()) << path;

    std::vector<unsigned short> text;
    int width = 0;
    for (size_t k = 0; k < table.size(); k++) {
        text.push_back(static_cast<unsigned short>(table[k]));
        width += glyphs[k].w;
    }
    text.push_back(0);
    SDL_Surface* got = patterned_like(format, width + 4, file->h + 2);
    SDL_Surface* expected = patterned_like(format, width + 4, file->h + 2);
    EXPECT_EQ(font.draw_unicode(text.data(), got, 2, 1, false, false), width);
    int x = 2;
    for (size_t k = 0; k < table.size(); k++) {
        SDL_Rect to { static_cast<Sint16>(x), 1, 0, 0 };
        SDL_BlitSurface(file, &glyphs[k], expected, &to);
        x += glyphs[k].w;
    }
    EXPECT_EQ(differing_rows(got, expected), 0) << path;
    SDL_FreeSurface(got);
    SDL_FreeSurface(expected);
    SDL_FreeSurface(file);
}

std::vector<std::string> names_in(const std::string& folder, const std::string& suffix)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name[0] != '.' && name.size() >= suffix.size()
                && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                names.push_back(name);
        }
        closedir(dir);
    }
    return names;
}

class ScreenCopyTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video.ok()) << SDL_GetError();
        screen = SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE);
        ASSERT_NE(screen, nullptr) << SDL_GetError();
    }

    SdlVideo video;
    SDL_Surface* screen { nullptr };
    TempDir dir;
};

// Every bundled picture and font, loaded while the 16-bit screen is open as the program loads
// them, drawn on a 16-bit surface.
TEST_F(ScreenCopyTest, BundledSkinsAndFontsDrawExactlyAsTheirFiles)
{
    const std::vector<std::string> skins = names_in(RUN_DIR + "/skins", "");
    ASSERT_GE(skins.size(), 3u);
    const char* const pictures[] = { "bg.bmp", "arrow_up.bmp", "arrow_down.bmp", "check_on.bmp", "check_off.bmp",
        "icon_folder.bmp", "icon_text.bmp", "icon_binary.bmp" };
    for (const std::string& skin : skins) {
        const std::string folder = RUN_DIR + "/skins/" + skin + "/";
        for (const char* name : pictures) {
            Bitmap picture;
            picture.load_from_file((folder + name).c_str());
            ASSERT_TRUE(picture.loaded()) << folder + name;
            expect_picture_drawn_as_the_file(picture, folder + name, screen->format);
        }
        BitmapFont small;
        small.load(folder + "gui_small.bmp", glyph_table::long_form());
        expect_font_drawn_as_the_file(small, folder + "gui_small.bmp", glyph_table::long_form(), screen->format);
        BitmapFont big;
        big.load(folder + "gui_big.bmp", glyph_table::short_form());
        expect_font_drawn_as_the_file(big, folder + "gui_big.bmp", glyph_table::short_form(), screen->format);
    }
    const std::vector<std::string> fonts = names_in(RUN_DIR + "/fonts", ".bmp");
    ASSERT_GE(fonts.size(), 5u);
    for (const std::string& name : fonts) {
        BitmapFont font;
        font.load(RUN_DIR + "/fonts/" + name, glyph_table::short_form());
        expect_font_drawn_as_the_file(font, RUN_DIR + "/fonts/" + name, glyph_table::short_form(), screen->format);
    }
}

// Shades next to magenta turn into magenta at 16 bits per pixel, yet they are drawn; a palette
// picture is keyed on the entry magenta maps to. Drawn on the screen, on surfaces of other
// layouts, and with no screen open while the picture loads.
TEST_F(ScreenCopyTest, PicturesWithShadesNextToMagentaDrawExactlyAsTheirFilesOnEveryLayout)
{
    Image shades(5, 3, Rgb { 40, 80, 120 });
    shades.set(0, 0, MAGENTA);
    shades.set(1, 0, Rgb { 254, 0, 255 });
    shades.set(2, 0, Rgb { 250, 3, 251 });
    shades.set(3, 1, MAGENTA);
    shades.set(4, 2, WHITE);
    ASSERT_TRUE(shades.save_bmp(dir.file("shades.bmp")));
    ASSERT_TRUE(write_palette_bmp(dir.file("palette.bmp"), 3, 2, 8, { BLACK, MAGENTA, Rgb { 250, 0, 250 }, GREEN },
        { 0, 1, 2, 3, 1, 0 }));
    Image plain(4, 4, Rgb { 200, 100, 50 });
    ASSERT_TRUE(plain.save_bmp(dir.file("plain.bmp")));

    struct Layout {
        int bits;
        Uint32 r, g, b, a;
    };
    const Layout layouts[] = {
        { 16, 0xF800, 0x07E0, 0x001F, 0 },
        { 16, 0x001F, 0x07E0, 0xF800, 0 },
        { 15, 0x7C00, 0x03E0, 0x001F, 0 },
        { 24, 0xFF0000, 0x00FF00, 0x0000FF, 0 },
        { 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000 },
    };
    for (const char* name : { "shades.bmp", "palette.bmp", "plain.bmp" }) {
        SCOPED_TRACE(name);
        const std::string path = dir.file(name);
        Bitmap on_screen;
        on_screen.load_from_file(path.c_str());
        expect_picture_drawn_as_the_file(on_screen, path, screen->format);
        for (const Layout& layout : layouts) {
            SCOPED_TRACE(layout.bits);
            SDL_Surface* like = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, layout.bits, layout.r, layout.g, layout.b, layout.a);
            expect_picture_drawn_as_the_file(on_screen, path, like->format);
            SDL_FreeSurface(like);
        }
    }

    // With no screen open the copy is made for the first surface drawn on.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Bitmap early;
    early.load_from_file(dir.file("shades.bmp").c_str());
    for (const Layout& layout : layouts) {
        SDL_Surface* like = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, layout.bits, layout.r, layout.g, layout.b, layout.a);
        expect_picture_drawn_as_the_file(early, dir.file("shades.bmp"), like->format);
        SDL_FreeSurface(like);
    }
}

}
