#pragma once

#include "gui/Widget.h"

// One line of UTF-8 text in the big font, left-aligned or centred.
class TextWidget : public Widget {
public:
    TextWidget(char* text, bool selectable, bool centred, bool owns_text);
    ~TextWidget() override;
    TextWidget(const TextWidget&) = delete;
    TextWidget& operator=(const TextWidget&) = delete;

    int get_height(bool selected) override;
    int draw(SDL_Surface* surface, int x, int y, int w, bool selected) override;
    bool on_button_down(int) override { return false; }
    bool on_button_up(int) override { return false; }
    bool is_selectable() override { return selectable; }
    char* get_text() const { return text; }

private:
    char* text;
    bool selectable;
    bool centred;
    bool owns_text;
};
