/*
 * Draws one line of big-font text, either centred on the row or left-aligned after an optional
 * mark, over the selection highlight when selected.
 */
#include "gui/TextWidget.h"

#include "graphics/Bitmap.h"
#include "graphics/BitmapFont.h"
#include "gui/GuiSkin.h"

#include <cstddef>

TextWidget::TextWidget(char* text, bool selectable, bool centred, bool owns_text)
    : text(text)
    , selectable(selectable)
    , centred(centred)
    , owns_text(owns_text)
    , mark(NULL)
{
}

TextWidget::~TextWidget()
{
    // Text given as owned must come from new[]; borrowed text is left to its owner.
    if (owns_text)
        delete[] text;
}

// One pixel of margin above and below the font, matching the y + 1 used when drawing.
int TextWidget::get_height(bool) { return GuiSkin::get_big_font()->get_height() + 2; }

int TextWidget::draw(SDL_Surface* surface, int x, int y, int w, bool selected)
{
    const int height = get_height(selected);
    if (selected)
        GuiSkin::draw_selection(surface, x, y, w, height);
    // A null text draws only the highlight.
    if (text) {
        BitmapFont* big_font = GuiSkin::get_big_font();
        if (centred) {
            big_font->draw_utf8(text, surface, x + w / 2, y + 1, true, false);
        } else {
            // A mark stands where an entry's icon would, before the text.
            int left = x + 4;
            if (mark) {
                mark->draw(surface, left, y + 1);
                left += mark->w() + 2;
            }
            big_font->draw_utf8(text, surface, left, y + 1, false, false);
        }
    }
    return height;
}
