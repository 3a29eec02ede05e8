/*
 * Draws a separator as nothing but the selection highlight, at its height.
 */
#include "gui/SeparatorWidget.h"

#include "gui/GuiSkin.h"

int SeparatorWidget::draw(SDL_Surface* surface, int x, int y, int w, bool selected)
{
    if (selected)
        GuiSkin::draw_selection(surface, x, y, w, height);
    return height;
}
