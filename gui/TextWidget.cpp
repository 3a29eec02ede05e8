#include "gui/TextWidget.h"

#include "graphics/BitmapFont.h"
#include "gui/GuiSkin.h"

TextWidget::TextWidget(char* text, bool selectable, bool centred, bool owns_text)
    : text(text)
    , selectable(selectable)
    , centred(centred)
    , owns_text(owns_text)
{
}

TextWidget::~TextWidget()
{
    if (owns_text)
        delete[] text;
}

int TextWidget::get_height(bool) { return GuiSkin::get_big_font()->get_height() + 2; }

int TextWidget::draw(SDL_Surface* surface, int x, int y, int w, bool selected)
{
    const int height = get_height(selected);
    if (selected)
        GuiSkin::draw_selection(surface, x, y, w, height);
    if (text) {
        BitmapFont* big_font = GuiSkin::get_big_font();
        if (centred)
            big_font->draw_utf8(text, surface, x + w / 2, y + 1, true, false);
        else
            big_font->draw_utf8(text, surface, x + 4, y + 1, false, false);
    }
    return height;
}
