#pragma once

#include "gui/Widget.h"

class Bitmap;

// An entry with a title row (optional icon), custom content below it and a hint while selected.
class BasicWidget : public Widget {
public:
    BasicWidget();
    ~BasicWidget();

    int get_height(bool selected);
    int draw(SDL_Surface* surface, int x, int y, int w, bool selected);
    bool on_button_down(int) { return false; }
    bool on_button_up(int) { return false; }
    bool is_selectable() { return selectable; }

    virtual void draw_custom_content(SDL_Surface*, int, int, int, bool) { }
    virtual int get_custom_content_height(bool) { return 0; }

    void set_text1(unsigned short* text, bool owned);
    void set_text2(unsigned short* text, bool owned);
    void set_icon(Bitmap* icon, bool owned);
    const unsigned short* get_text1() const { return text1; }
    const unsigned short* get_text2() const { return text2; }
    const Bitmap* get_icon() const { return icon; }

protected:
    unsigned short* text1;
    unsigned short* text2;
    Bitmap* icon;
    bool selectable;
    bool owns_text1;
    bool owns_text2;
    bool owns_icon;
    // Whether a title wider than its room is cut in the middle with an ellipsis (names of files).
    bool cut_title;

private:
    BasicWidget(const BasicWidget&);
    BasicWidget& operator=(const BasicWidget&);
};
