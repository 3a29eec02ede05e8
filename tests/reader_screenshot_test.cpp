// The reader in the bundled skins and default font, run headless from start-up to a page with its
// status line; the pictures are kept in the build folder's screenshots/ for a person to look at.
#include "core/HeadlessSession.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "graphics/GlyphTable.h"
#include "gui/GuiSkin.h"
#include "support/FixtureImages.h"
#include "support/TempDir.h"
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {


// A colour as the 16-bit screen keeps it.
fixture::Rgb on_screen(SDL_Color c)
{
    Uint8 r, g, b;
    SDL_GetRGB(SDL_MapRGB(shared::screen->format, c.r, c.g, c.b), shared::screen->format, &r, &g, &b);
    return { r, g, b };
}

class ReaderScreenshot : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_NE(getcwd(old_dir, sizeof old_dir), nullptr);
        for (const char* folder : { "fonts", "skins", "lang" })
            ASSERT_EQ(symlink((std::string(VELLUM_RUN_DIR) + "/" + folder).c_str(), work.file(folder).c_str()), 0);
        std::ofstream book(work.file("book.txt"));
        for (int i = 1; i <= 300; ++i)
            book << "Línea " << i << ": una página tras otra, el lector avanza sin prisa por el libro.\n";
        ASSERT_EQ(chdir(work.path().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(old_dir), 0); }

    TempDir work;
    char old_dir[4096] {};
};

TEST_P(ReaderScreenshot, PageAndStatusLineShowInTheirColours)
{
    const std::string skin = GetParam();
    HeadlessSession session;
    ASSERT_TRUE(session.open());
    session.use_skin(skin);
    session.read("book.txt", ENCODING_UTF8);
    ASSERT_EQ(session.current_state(), STATE_READER);

    std::string shots = std::string(VELLUM_BUILD_DIR) + "/screenshots";
    mkdir(shots.c_str(), 0755);
    EXPECT_TRUE(session.save(shots + "/reader-" + skin + ".bmp"));

    BitmapFont page_font;
    page_font.load("fonts/DejaVu_Serif.bmp", glyph_table::short_form());
    ASSERT_TRUE(page_font.loaded());
    fixture::Rgb page = on_screen(page_font.get_bg_color());
    fixture::Rgb bar = on_screen(GuiSkin::get_small_font()->get_bg_color());
    ASSERT_NE(page, bar) << "the status bar must stand out from the page";
    SDL_Surface* screen = shared::screen;

    // The page: its colour at the top corner (glyphs never ink their top row), and text on it.
    EXPECT_EQ(fixture::pixel_at(screen, 319, 0), page);
    EXPECT_GT(228 * 320 - fixture::count_color(screen, 0, 0, 320, 228, page), 500) << "no text on the page";
    // The bar: rows 228 to 239, right of the file name in its own colour, the percentage drawn on it.
    EXPECT_EQ(fixture::count_color(screen, 160, 228, 160, 12, bar), 160 * 12);
    EXPECT_EQ(fixture::count_color(screen, 0, 227, 320, 1, bar), 0) << "the bar starts at row 228";
    EXPECT_LT(fixture::count_color(screen, 0, 228, 40, 12, bar), 40 * 12) << "no percentage on the bar";
    session.close();
}

INSTANTIATE_TEST_SUITE_P(BundledSkins, ReaderScreenshot, ::testing::Values("Chocolate", "Paper", "Night"));

}
