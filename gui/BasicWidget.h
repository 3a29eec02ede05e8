#pragma once

#include "gui/Widget.h"

class Bitmap;

// An entry with a title row (optional icon), custom content below it and a hint while selected.
class BasicWidget : public Widget {
public:
    BasicWidget() = default;
    ~BasicWidget() override;
    BasicWidget(const BasicWidget&) = delete;
    BasicWidget& operator=(const BasicWidget&) = delete;

    int get_height(bool selected) override;
    int draw(SDL_Surface* surface, int x, int y, int w, bool selected) override;
    bool on_button_down(int) override { return false; }
    bool on_button_up(int) override { return false; }
    bool is_selectable() override { return selectable; }

    virtual void draw_custom_content(SDL_Surface*, int, int, int, bool) { }
    virtual int get_custom_content_height(bool) { return 0; }

    void set_text1(unsigned short* text, bool owned);
    void set_text2(unsigned short* text, bool owned);
    void set_icon(Bitmap* icon, bool owned);
    const unsigned short* get_text1() const { return text1; }
    const unsigned short* get_text2() const { return text2; }
    const Bitmap* get_icon() const { return icon; }

protected:
    unsigned short* text1 { nullptr };
    unsigned short* text2 { nullptr };
    Bitmap* icon { nullptr };
    bool selectable { true };
    bool owns_text1 { false };
    bool owns_text2 { false };
    bool owns_icon { false };
    // Whether a title wider than its room is cut in the middle with an ellipsis (names of files).
    bool cut_title { false };
};
