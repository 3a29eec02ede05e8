/*
 * Declares a single-line text entry that may own its character buffer and may or may not be
 * selectable.
 */
#pragma once

#include "gui/Widget.h"

// One line of UTF-8 text in the big font, left-aligned or centred.
class TextWidget : public Widget {
public:
    TextWidget(char* text, bool selectable, bool centred, bool owns_text);
    ~TextWidget();

    int get_height(bool selected);
    int draw(SDL_Surface* surface, int x, int y, int w, bool selected);
    bool on_button_down(int) { return false; }
    bool on_button_up(int) { return false; }
    bool is_selectable() { return selectable; }
    char* get_text() const { return text; }

private:
    char* text;
    bool selectable;
    bool centred;
    bool owns_text;

    // Copying is blocked so two widgets never hold and delete the same owned buffer.
    TextWidget(const TextWidget&);
    TextWidget& operator=(const TextWidget&);
};
