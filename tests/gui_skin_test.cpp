#include "gui/GuiSkin.h"

#include "graphics/GlyphTable.h"
#include "support/SkinFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace skin_fixture;
using fixture::Rgb;

namespace {

class GuiSkinTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(video.ok()) << SDL_GetError(); }

    fixture::SdlVideo video;
    SkinFolder folder;
};

Rgb selected_rgb()
{
    SDL_Color c = GuiSkin::get_selected_color();
    return Rgb { c.r, c.g, c.b };
}

TEST_F(GuiSkinTest, AccessorsLoadFromTheCurrentSkinFolder)
{
    EXPECT_EQ(GuiSkin::get_path(), "skins/Test/");
    struct Case {
        const char* what;
        Bitmap* (*get)();
        int w;
        int h;
        Rgb color;
    };
    const Case cases[] = {
        { "background", GuiSkin::get_background, 32, 24, BACKGROUND },
        { "arrow up", GuiSkin::get_arrow_up, ARROW_W, ARROW_H, ARROW_UP },
        { "arrow down", GuiSkin::get_arrow_down, ARROW_W, ARROW_H, ARROW_DOWN },
        { "check on", GuiSkin::get_check_on, CHECK_W, CHECK_H, CHECK_ON },
        { "check off", GuiSkin::get_check_off, CHECK_W, CHECK_H, CHECK_OFF },
        { "folder icon", GuiSkin::get_icon_folder, ICON_W, ICON_H, ICON_FOLDER },
        { "text icon", GuiSkin::get_icon_text, ICON_W, ICON_H, ICON_TEXT },
        { "binary icon", GuiSkin::get_icon_binary, ICON_W, ICON_H, ICON_BINARY },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bitmap* picture = c.get();
        ASSERT_TRUE(picture->loaded());
        EXPECT_EQ(picture, c.get());
        EXPECT_EQ(picture->w(), c.w);
        EXPECT_EQ(picture->h(), c.h);
        SDL_Surface* canvas = fixture::make_canvas(40, 30, CANVAS);
        picture->draw(canvas, 0, 0);
        EXPECT_EQ(fixture::pixel_at(canvas, c.w - 1, c.h - 1), c.color);
        SDL_FreeSurface(canvas);
    }
}

TEST_F(GuiSkinTest, SmallFontHasTheButtonGlyphsAndTheBigFontDoesNot)
{
    BitmapFont* small = GuiSkin::get_small_font();
    BitmapFont* big = GuiSkin::get_big_font();
    EXPECT_EQ(small, GuiSkin::get_small_font());
    EXPECT_EQ(big, GuiSkin::get_big_font());
    EXPECT_EQ(small->get_height(), SMALL_H);
    EXPECT_EQ(big->get_height(), BIG_H);
    EXPECT_EQ(small->get_width_unicode(static_cast<unsigned short>(0xFF21)), SMALL_GLYPH_W);
    EXPECT_EQ(small->get_width_unicode(static_cast<unsigned short>(0x21E9)), SMALL_GLYPH_W);
    // Without a glyph of its own, a button's code is drawn as the placeholder, a question mark.
    EXPECT_EQ(big->get_width_unicode(static_cast<unsigned short>(0xFF21)), big->get_width_unicode('?'));
    EXPECT_EQ(big->get_width_unicode(static_cast<unsigned short>('A')), BIG_GLYPH_W);
}

TEST_F(GuiSkinTest, ChangingTheSkinKeepsThePointersAndRereadsTheFiles)
{
    Bitmap* background = GuiSkin::get_background();
    BitmapFont* big = GuiSkin::get_big_font();
    Bitmap* folder_icon = GuiSkin::get_icon_folder();
    ASSERT_EQ(background->w(), 32);

    folder.write_skin("Other");
    fixture::write_bmp(folder.path("skins/Other/bg.bmp"), 20, 10, Rgb { 1, 2, 3 });
    fixture::make_font_bmp(folder.path("skins/Other/gui_big.bmp"), std::vector<int>(glyph_table::SHORT_SIZE, 5), 14,
        FONT_SEPARATOR, FONT_BG, BIG_INK);
    GuiSkin::set_skin("Other");

    // Everything is released at once; a picture that was loaded is empty until asked for again.
    EXPECT_FALSE(folder_icon->loaded());
    EXPECT_EQ(GuiSkin::get_background(), background);
    EXPECT_EQ(background->w(), 20);
    EXPECT_EQ(background->h(), 10);
    EXPECT_EQ(GuiSkin::get_big_font(), big);
    EXPECT_EQ(big->get_height(), 14);
    EXPECT_EQ(big->get_width_unicode(static_cast<unsigned short>('A')), 5);
    EXPECT_EQ(GuiSkin::get_icon_folder(), folder_icon);
    EXPECT_TRUE(folder_icon->loaded());

    // The same name again still releases everything: changed files are read anew.
    fixture::write_bmp(folder.path("skins/Other/bg.bmp"), 7, 9, Rgb { 1, 2, 3 });
    GuiSkin::set_skin("Other");
    EXPECT_EQ(GuiSkin::get_background()->w(), 7);
}

// A picture that fails is tried again at the next request; a font that fails is replaced by the
// built-in font until the skin is set again, so that the texts can be read meanwhile.
TEST_F(GuiSkinTest, NothingIsReadBeforeItIsAskedForAndAFailedLoadIsTriedAgain)
{
    // The skin may be chosen before its folder holds any picture.
    GuiSkin::set_skin("Late");
    EXPECT_FALSE(GuiSkin::get_arrow_up()->loaded());
    EXPECT_EQ(GuiSkin::get_arrow_up()->w(), 0);
    const int builtin_height = GuiSkin::get_small_font()->get_height();
    EXPECT_GT(builtin_height, 0);
    EXPECT_NE(builtin_height, SMALL_H);

    folder.write_skin("Late");
    EXPECT_TRUE(GuiSkin::get_arrow_up()->loaded());
    EXPECT_EQ(GuiSkin::get_arrow_up()->w(), ARROW_W);
    EXPECT_EQ(GuiSkin::get_small_font()->get_height(), builtin_height);
    GuiSkin::set_skin("Late");
    EXPECT_EQ(GuiSkin::get_small_font()->get_height(), SMALL_H);
}

TEST_F(GuiSkinTest, SelectionColourFileCases)
{
    struct Case {
        const char* file; // null: no file at all
        Rgb expected;
    };
    const Case cases[] = {
        { "200 100 50", { 200, 100, 50 } },
        { "300 -1 50", { 44, 255, 50 } },
        { "7\n8\n9\n", { 7, 8, 9 } },
        { "\t 7 \t8\r\n 9 and more 100 100", { 7, 8, 9 } },
        { "+5 -0 256", { 5, 0, 0 } },
        { "-256 511 -129", { 0, 255, 127 } },
        { "99999999999999999999 1 2", { 255, 1, 2 } }, // 10^20 - 1 ends in the byte 0xFF
        { nullptr, { 200, 100, 50 } },
        { "", { 200, 100, 50 } },
        { "7 8", { 7, 8, 50 } },
        { "7", { 7, 100, 50 } },
        { "7 x 9", { 7, 100, 50 } },
        { "- 7 8 9", { 200, 100, 50 } },
        { "12red 1 2", { 12, 100, 50 } },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        const std::string name = "Colour" + std::to_string(n++);
        folder.write_skin(name, c.file);
        // A colour from an earlier skin never survives into a skin that lacks some components.
        GuiSkin::set_skin("Test");
        ASSERT_EQ(selected_rgb(), SELECTION);
        GuiSkin::set_skin(name);
        EXPECT_EQ(selected_rgb(), c.expected);
        EXPECT_EQ(GuiSkin::get_selected_color().unused, 0);
    }
}

// Draws a selection box at (2, 2) on a 12 x 11 canvas and returns the painted pixels as rows of
// '#' (selection colour) and '.' (untouched), for the box's rectangle and a margin of 2 around it.
std::vector<std::string> selection_mask(int w, int h, int bits)
{
    SDL_Surface* canvas = fixture::make_canvas(12, 11, CANVAS, bits);
    GuiSkin::draw_selection(canvas, 2, 2, w, h);
    SDL_Surface* sample = fixture::make_canvas(1, 1, SELECTION, bits);
    const Rgb painted = fixture::pixel_at(sample, 0, 0);
    SDL_FreeSurface(sample);
    std::vector<std::string> rows;
    for (int y = 0; y < 11; y++) {
        std::string row;
        for (int x = 0; x < 12; x++) {
            Rgb c = fixture::pixel_at(canvas, x, y);
            row += c == painted ? '#' : c == CANVAS ? '.' : '?';
        }
        rows.push_back(row);
    }
    SDL_FreeSurface(canvas);
    return rows;
}

std::vector<std::string> framed(const std::vector<std::string>& box)
{
    std::vector<std::string> rows(11, std::string(12, '.'));
    for (size_t y = 0; y < box.size(); y++)
        rows[y + 2].replace(2, box[y].size(), box[y]);
    return rows;
}

TEST_F(GuiSkinTest, SelectionBoxHasCutCornersAndNeverPaintsOutsideItsRectangle)
{
    struct Case {
        int w;
        int h;
        std::vector<std::string> box;
    };
    const std::vector<Case> cases = {
        { 8, 6, { "..####..", ".######.", "########", "########", ".######.", "..####.." } },
        { 6, 5, { "..##..", ".####.", "######", ".####.", "..##.." } },
        // h = 4: the outermost columns are h - 4 = 0 high.
        { 6, 4, { "..##..", ".####.", ".####.", "..##.." } },
        // w = 4: the body is 0 wide; only the four side columns are painted.
        { 4, 5, { "....", ".##.", "####", ".##.", "...." } },
        // Below 4, the parts that would get a negative size are left out.
        { 3, 5, { "...", ".#.", "###", ".#.", "..." } },
        { 6, 3, { "..##..", ".####.", "..##.." } },
        { 6, 1, { "..##.." } },
        { 2, 2, { "..", ".." } },
        // One pixel wide: the second columns would lie outside the box and are not painted.
        { 1, 5, { ".", ".", "#", ".", "." } },
        { 0, 5, { } },
        { 5, 0, { } },
        { -3, 5, { } },
    };
    for (int bits : { 32, 16 }) {
        for (const Case& c : cases) {
            SCOPED_TRACE("w " + std::to_string(c.w) + ", h " + std::to_string(c.h) + ", bits " + std::to_string(bits));
            EXPECT_EQ(selection_mask(c.w, c.h, bits), framed(c.box));
        }
    }
}

TEST_F(GuiSkinTest, SelectionBoxKeepsToTheClipRectangle)
{
    SDL_Surface* canvas = fixture::make_canvas(20, 20, CANVAS);
    SDL_Rect clip { 5, 5, 10, 10 };

    // A box reaching over every edge of the clip rectangle fills exactly the clip rectangle.
    SDL_SetClipRect(canvas, &clip);
    GuiSkin::draw_selection(canvas, -10, -10, 40, 40);
    SDL_SetClipRect(canvas, nullptr);
    EXPECT_EQ(fixture::count_color(canvas, 0, 0, 20, 20, SELECTION), 100);
    EXPECT_EQ(fixture::count_color(canvas, 5, 5, 10, 10, SELECTION), 100);

    // Far-off boxes paint nothing, even where a 16-bit coordinate would wrap into the picture.
    SDL_FillRect(canvas, nullptr, 0);
    for (int y : { 65536 + 2, -65536 + 2, 40000 }) {
        GuiSkin::draw_selection(canvas, 2, y, 10, 10);
        GuiSkin::draw_selection(canvas, y, 2, 10, 10);
    }
    EXPECT_EQ(fixture::count_color(canvas, 0, 0, 20, 20, SELECTION), 0);
    SDL_FreeSurface(canvas);
}

}
