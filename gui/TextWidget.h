#pragma once

#include "gui/Widget.h"

class Bitmap;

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
    // A picture drawn before a left-aligned text, such as the mark of the item in use; not owned.
    void set_mark(Bitmap* picture) { mark = picture; }
    const Bitmap* get_mark() const { return mark; }

private:
    char* text;
    bool selectable;
    bool centred;
    bool owns_text;
    Bitmap* mark;

    TextWidget(const TextWidget&);
    TextWidget& operator=(const TextWidget&);
};
