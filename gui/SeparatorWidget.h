/*
 * Declares a gap widget that is never selectable and whose height ignores the selection.
 */
#pragma once

#include "gui/Widget.h"

// An empty gap of fixed height between entries.
class SeparatorWidget : public Widget {
public:
    explicit SeparatorWidget(int height) : height(height) { }

    // The height is the same whether the entry is selected or not.
    int get_height(bool) { return height; }
    int draw(SDL_Surface* surface, int x, int y, int w, bool selected);
    bool on_button_down(int) { return false; }
    bool on_button_up(int) { return false; }
    bool is_selectable() { return false; }

private:
    int height;
};
