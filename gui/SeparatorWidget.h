#pragma once

#include "gui/Widget.h"

// An empty gap of fixed height between entries.
class SeparatorWidget : public Widget {
public:
    explicit SeparatorWidget(int height) : height(height) { }

    int get_height(bool) override { return height; }
    int draw(SDL_Surface* surface, int x, int y, int w, bool selected) override;
    bool on_button_down(int) override { return false; }
    bool on_button_up(int) override { return false; }
    bool is_selectable() override { return false; }

private:
    int height;
};
