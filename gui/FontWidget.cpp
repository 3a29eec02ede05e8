/*
 * Implements a font-list entry whose title is the font name and whose hint is the translated
 * preview prompt. The first A press loads the font, renders a fixed sample into a new 32-bit
 * surface and drops the hint. While the entry is selected, the surface is shown as custom content
 * over a band of the font's background colour. The destructor frees it.
 */
#include "gui/FontWidget.h"

#include "core/Buttons.h"
#include "data/ResourcePlaces.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"
#include "graphics/Unicode.h"

namespace {
const char* const SAMPLE_TEXT = "ABC 123 def Ghi";
}

// Points into the translation table; set at program start (no language loaded yet) and on every
// language change.
const char* FontWidget::preview_text = Translation::get(TR_FONT_PREVIEW_HINT);

FontWidget::FontWidget(const std::string& name)
    : name(name)
    , preview(NULL)
    , preview_bg()
{
    set_text1(util::utf8_to_unicode(name.c_str()), true);
    set_text2(util::utf8_to_unicode(preview_text), true);
}

FontWidget::~FontWidget()
{
    if (preview)
        SDL_FreeSurface(preview);
}

bool FontWidget::on_button_down(int button)
{
    // Once the preview exists, A falls through and is reported unhandled.
    if (button == BUTTON_A && !preview) {
        BitmapFont font;
        font.load(FONT_PLACE.path_of(name), glyph_table::long_form());
        set_text2(NULL, false);
        // 2 pixels wider, because the sample is drawn at x 2.
        const int width = font.get_width(SAMPLE_TEXT) + 2;
        const int height = font.get_height();
        preview = SDL_CreateRGBSurface(0, width, height, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
        // If the surface cannot be made, preview stays null and a later A tries again; the hint is
        // already gone.
        if (preview)
            font.draw_text(SAMPLE_TEXT, preview, 2, 0, false, false);
        preview_bg = font.get_bg_color();
        return true;
    }
    // B is reported as handled although nothing happens here.
    return button == BUTTON_B;
}

int FontWidget::get_custom_content_height(bool selected)
{
    return preview && selected ? preview->h : 0;
}

void FontWidget::draw_custom_content(SDL_Surface* surface, int x, int y, int w, bool selected)
{
    if (!preview || !selected)
        return;
    // Skipped when w is 4 or less, so the Uint16 width never wraps around.
    if (w > 4 && preview->h > 0) {
        SDL_Rect band;
        band.x = static_cast<Sint16>(x + 2);
        band.y = static_cast<Sint16>(y);
        band.w = static_cast<Uint16>(w - 4);
        band.h = static_cast<Uint16>(preview->h);
        SDL_FillRect(surface, &band, SDL_MapRGB(surface->format, preview_bg.r, preview_bg.g, preview_bg.b));
    }
    SDL_Rect at;
    at.x = static_cast<Sint16>(x + 2);
    at.y = static_cast<Sint16>(y);
    at.w = 0;
    at.h = 0;
    // SDL ignores the destination's w and h and clips the blit to the target's clip rectangle.
    SDL_UpperBlit(preview, NULL, surface, &at);
}

// Entries already built keep the hint they copied; only entries made afterwards show the new text.
void FontWidget::refresh_lang() { preview_text = Translation::get(TR_FONT_PREVIEW_HINT); }
