/*
 * Draws a skin's pictures and writes them into one folder: two font images through FontMaker, a
 * screen background with a title band, arrow, check box and file icons, and a text file holding
 * the selection colour. make() runs these in a fixed order and stops at the first failure, leaving
 * its reason in message. Every picture starts filled with the panel colour, and the small ones
 * then turn their unpainted pixels transparent, so icon edges blend towards the panel.
 */
#include "tools/SkinMaker.h"

#include "core/ScreenLayout.h"
#include "graphics/GlyphTable.h"
#include "gui/SkinFiles.h"
#include "tools/FontMaker.h"
#include "tools/TrueTypeFont.h"
#include <cstdio>
#include <utility>

using tools::Canvas;
using tools::Point;
using tools::Rgb;

namespace {
constexpr int SCREEN_W = ScreenLayout::WIDTH;
constexpr int SCREEN_H = ScreenLayout::HEIGHT;
// The title band; screens start drawing their titles and lists at y 50.
constexpr int BAND_H = 44;
// Width and height of the check box and file icons.
constexpr int ICON = 14;
// Icon edges are mixed with the panel colour; pixels painted less than this stay transparent.
constexpr float ICON_MIN_COVER = 0.2f;
const Rgb SHEET { 250, 247, 240 };
}

SkinMaker::SkinMaker(SkinStyle skin_style, std::string folder)
    : style(std::move(skin_style))
    , ttf_folder(std::move(folder))
{
}

Canvas SkinMaker::background() const
{
    Canvas bg(SCREEN_W, SCREEN_H, style.panel);
    bg.vertical_gradient(0, 0, SCREEN_W, BAND_H, style.header_top, style.header_bottom);

    // An open book as the emblem, left of the name.
    float bx = 14;
    float by = 11;
    Rgb page = style.title;
    Rgb edge = tools::mix(style.title, style.header_bottom, 0.45f);
    // Each page is filled in the edge colour, then again one pixel inside in the page colour, so
    // the edge shows as a thin outline; the order of these fills matters.
    bg.fill_polygon({ { bx, by + 2 }, { bx + 11, by + 4 }, { bx + 11, by + 22 }, { bx, by + 20 } }, edge);
    bg.fill_polygon({ { bx + 1, by + 1 }, { bx + 11, by + 3 }, { bx + 11, by + 20 }, { bx + 1, by + 18 } }, page);
    bg.fill_polygon({ { bx + 22, by + 2 }, { bx + 11, by + 4 }, { bx + 11, by + 22 }, { bx + 22, by + 20 } }, edge);
    bg.fill_polygon({ { bx + 21, by + 1 }, { bx + 11, by + 3 }, { bx + 11, by + 20 }, { bx + 21, by + 18 } }, page);
    for (int line = 0; line < 4; line++) {
        // Four lines of text on each page, 3.2 pixels apart, sloping towards the spine.
        float y = by + 6 + line * 3.2f;
        bg.stroke_line({ bx + 3, y }, { bx + 9, y + 1.1f }, 0.8f, edge);
        bg.stroke_line({ bx + 13, y + 1.1f }, { bx + 19, y }, 0.8f, edge);
    }

    TrueTypeFont title_font(ttf_folder + "/" + style.title_ttf, style.title_size);
    // A title font that fails to open leaves the band without a name rather than failing the skin.
    if (title_font.get()) {
        // Centres the font's line height in the band; a font taller than 44 rows gives a negative
        // top.
        int top = (BAND_H - TTF_FontHeight(title_font.get())) / 2;
        bg.draw_text(title_font.get(), "vellum", 44, top, style.title);
    }

    // Rows 44 and 45 draw the rule and a lighter second rule; rows 46 and 47 hold the shadow.
    bg.fill_rect(0, BAND_H, SCREEN_W, 1, style.rule);
    bg.fill_rect(0, BAND_H + 1, SCREEN_W, 1, tools::mix(style.rule, style.panel, 0.5f));
    // A soft shadow under the band that has faded out well before y 50.
    bg.fill_rect(0, BAND_H + 2, SCREEN_W, 1, tools::mix(style.panel, Rgb { 0, 0, 0 }, 0.18f));
    bg.fill_rect(0, BAND_H + 3, SCREEN_W, 1, tools::mix(style.panel, Rgb { 0, 0, 0 }, 0.07f));
    return bg;
}

Canvas SkinMaker::arrow(bool up) const
{
    Canvas a(11, 7, style.panel);
    if (up)
        a.fill_polygon({ { 5.5f, 0.2f }, { 10.8f, 6.8f }, { 0.2f, 6.8f } }, style.accent);
    else
        a.fill_polygon({ { 0.2f, 0.2f }, { 10.8f, 0.2f }, { 5.5f, 6.8f } }, style.accent);
    // Must come after all painting, since it judges each pixel by how much has been painted on it.
    a.make_unpainted_transparent(ICON_MIN_COVER);
    return a;
}

Canvas SkinMaker::check(bool ticked) const
{
    Canvas c(ICON, ICON, style.panel);
    if (ticked) {
        // The tick is drawn in the panel colour over the filled box, so it reads as cut out of the
        // accent.
        c.fill_round_rect(1, 1, 12, 12, 3, style.accent);
        c.stroke_line({ 3.8f, 7.2f }, { 6.0f, 9.6f }, 1.9f, style.panel);
        c.stroke_line({ 6.0f, 9.6f }, { 10.3f, 4.2f }, 1.9f, style.panel);
    } else {
        // An outer box and an inner panel-coloured box leave a ring about 1.4 pixels wide.
        c.fill_round_rect(1, 1, 12, 12, 3, tools::mix(style.ink, style.panel, 0.3f));
        c.fill_round_rect(2.4f, 2.4f, 9.2f, 9.2f, 2, style.panel);
    }
    c.make_unpainted_transparent(ICON_MIN_COVER);
    return c;
}

Canvas SkinMaker::folder_icon() const
{
    Canvas f(ICON, ICON, style.panel);
    f.fill_round_rect(0.5f, 2, 6, 4, 1.2f, style.accent_dark);
    // Tab first, then the body over it, then a lighter inner face and a highlight row at its top.
    f.fill_round_rect(0.5f, 3.5f, 13, 9.5f, 1.5f, style.accent_dark);
    f.fill_round_rect(1.5f, 5, 11, 7, 1, style.accent);
    f.fill_rect(2, 5, 10, 1, tools::mix(style.accent, SHEET, 0.35f));
    f.make_unpainted_transparent(ICON_MIN_COVER);
    return f;
}

Canvas SkinMaker::page_icon(bool text) const
{
    Canvas p(ICON, ICON, style.panel);
    std::vector<Point> outline { { 2, 0.5f }, { 9.5f, 0.5f }, { 12.5f, 3.5f }, { 12.5f, 13.5f }, { 2, 13.5f } };
    std::vector<Point> sheet { { 3, 1.5f }, { 9, 1.5f }, { 11.5f, 4 }, { 11.5f, 12.5f }, { 3, 12.5f } };
    p.fill_polygon(outline, style.accent_dark);
    p.fill_polygon(sheet, text ? SHEET : tools::mix(SHEET, style.accent_dark, 0.25f));
    // The folded corner, drawn over the sheet's cut corner in the outline colour.
    p.fill_polygon({ { 9, 1.5f }, { 9, 4 }, { 11.5f, 4 } }, style.accent_dark);
    if (text) {
        for (int line = 0; line < 4; line++)
            p.fill_rect(4, 5 + line * 2, line == 3 ? 4 : 6, 1, tools::mix(SHEET, style.accent_dark, 0.7f));
    } else {
        // A block of bits: the file is not text.
        for (int row = 0; row < 3; row++)
            for (int col = 0; col < 3; col++)
                if ((row + col) % 2 == 0)
                    p.fill_rect(4 + col * 2, 5 + row * 2, 1, 1, style.accent_dark);
                else
                    p.fill_rect(4 + col * 2, 5 + row * 2, 1, 1, tools::mix(SHEET, style.accent_dark, 0.5f));
    }
    p.make_unpainted_transparent(ICON_MIN_COVER);
    return p;
}

Canvas SkinMaker::text_icon() const { return page_icon(true); }
Canvas SkinMaker::binary_icon() const { return page_icon(false); }

bool SkinMaker::save(const Canvas& picture, const std::string& path)
{
    if (picture.save_bmp(path))
        return true;
    message = "cannot write " + path + ": " + SDL_GetError();
    return false;
}

bool SkinMaker::make_font(const std::string& path, bool small)
{
    FontRecipe recipe;
    recipe.ttf_path = ttf_folder + "/" + (small ? style.small_ttf : style.big_ttf);
    recipe.size = small ? style.small_size : style.big_size;
    recipe.ink = style.ink;
    recipe.paper = style.panel;
    recipe.table = glyph_table::long_form();
    // The small font also fills the 12-pixel help line and the reader's 12-pixel status bar.
    recipe.height = small ? 12 : 0;
    recipe.button_ttf = ttf_folder + "/" + style.button_ttf;
    recipe.button_face = style.accent;
    recipe.button_label = style.panel;
    FontMaker maker(recipe);
    if (maker.make(path))
        return true;
    message = maker.error();
    return false;
}

bool SkinMaker::make(const std::string& folder)
{
    message.clear();
    // An empty folder stays empty, so the files go to the current directory; otherwise exactly one
    // slash ends it.
    std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    using namespace skin_files;
    // The fonts come first; || stops at the first failure, so later files are not written and
    // message keeps that failure's reason.
    if (!make_font(dir + SMALL_FONT, true) || !make_font(dir + BIG_FONT, false))
        return false;
    if (!save(background(), dir + BACKGROUND) || !save(arrow(true), dir + ARROW_UP)
        || !save(arrow(false), dir + ARROW_DOWN) || !save(check(true), dir + CHECK_ON)
        || !save(check(false), dir + CHECK_OFF) || !save(folder_icon(), dir + ICON_FOLDER)
        || !save(text_icon(), dir + ICON_TEXT) || !save(binary_icon(), dir + ICON_BINARY))
        return false;
    return write_colour(dir + COLOR);
}

bool SkinMaker::write_colour(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        message = "cannot write " + path;
        return false;
    }
    std::fprintf(f, "%d %d %d\n", style.selection.r, style.selection.g, style.selection.b);
    // fclose is checked too, since buffered output can fail when it is flushed.
    if (std::fclose(f) != 0) {
        message = "cannot write " + path;
        return false;
    }
    return true;
}
