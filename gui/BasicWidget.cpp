/*
 * Implements a list entry that either owns or borrows its title, hint and icon, and that measures
 * and draws its rows. Each setter frees the part it replaces only when that part was owned and
 * differs from the new one. The destructor frees whatever is still owned. get_height and draw add
 * the same rows in the same order: a 2-pixel margin, the big-font title, a subclass's custom
 * content, and the small-font hint only while selected. A subclass that overrides one custom hook
 * must keep the other in step with it.
 */
#include "gui/BasicWidget.h"

#include "graphics/Bitmap.h"
#include "graphics/BitmapFont.h"
#include "graphics/NameText.h"
#include "gui/GuiSkin.h"

BasicWidget::BasicWidget()
    : text1(NULL)
    , text2(NULL)
    , icon(NULL)
    , selectable(true)
    , owns_text1(false)
    , owns_text2(false)
    , owns_icon(false)
    , cut_title(false)
{
}

// Only parts flagged as owned are freed; borrowed ones, such as the skin's check bitmaps, are left
// to their owner.
BasicWidget::~BasicWidget()
{
    if (owns_text1)
        delete[] text1;
    if (owns_text2)
        delete[] text2;
    if (owns_icon)
        delete icon;
}

// Handing back the part already held only changes its ownership, so it is never freed while kept.
void BasicWidget::set_text1(unsigned short* text, bool owned)
{
    if (owns_text1 && text1 != text)
        delete[] text1;
    text1 = text;
    owns_text1 = owned;
}

void BasicWidget::set_text2(unsigned short* text, bool owned)
{
    if (owns_text2 && text2 != text)
        delete[] text2;
    text2 = text;
    owns_text2 = owned;
}

void BasicWidget::set_icon(Bitmap* picture, bool owned)
{
    if (owns_icon && icon != picture)
        delete icon;
    icon = picture;
    owns_icon = owned;
}

// Example: a big font 12 high, no custom content and a small font 8 high give 14 unselected and 22
// selected.
int BasicWidget::get_height(bool selected)
{
    int height = 2 + get_custom_content_height(selected);
    if (text1)
        height += GuiSkin::get_big_font()->get_height();
    if (selected && text2)
        height += GuiSkin::get_small_font()->get_height();
    return height;
}

int BasicWidget::draw(SDL_Surface* surface, int x, int y, int w, bool selected)
{
    // The same height is returned to the caller, so the list can advance by exactly what
    // get_height reported.
    const int height = get_height(selected);
    if (selected)
        GuiSkin::draw_selection(surface, x, y, w, height);

    int title_x = x + 4;
    int row_top = y + 1;
    // The icon sits at the title row's top and adds nothing to the height; the title then starts 2
    // pixels to the right of it.
    if (icon) {
        title_x = x + icon->w() + 6;
        icon->draw(surface, x + 4, row_top);
    }
    if (text1) {
        BitmapFont* big_font = GuiSkin::get_big_font();
        // Example: x 0, w 200 and a 16-pixel icon put title_x at 22 and leave 174 pixels, keeping
        // a 4-pixel right margin.
        const int room = x + w - 4 - title_x;
        if (cut_title && big_font->get_width_unicode(text1) > room) {
            // The fitted copy is freed right after drawing, so the stored title stays whole.
            unsigned short* fitted = name_text::fit_middle(text1, *big_font, room);
            big_font->draw_unicode(fitted, surface, title_x, row_top, false, false);
            delete[] fitted;
        } else {
            big_font->draw_unicode(text1, surface, title_x, row_top, false, false);
        }
        row_top += big_font->get_height();
    }

    // Custom content goes below the title, and its height pushes the hint further down.
    draw_custom_content(surface, x, row_top, w, selected);
    row_top += get_custom_content_height(selected);

    if (selected && text2)
        GuiSkin::get_small_font()->draw_unicode(text2, surface, x + 4, row_top, false, false);
    return height;
}
