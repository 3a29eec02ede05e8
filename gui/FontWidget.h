#pragma once

#include "gui/BasicWidget.h"
#include <string>

// A document font of the fonts folder, with a sample drawn in it on request (A).
class FontWidget : public BasicWidget {
public:
    explicit FontWidget(const std::string& name);
    ~FontWidget();

    std::string get_name() const { return name; }
    bool on_button_down(int button);
    bool on_button_up(int) { return false; }
    bool is_selectable() { return true; }
    int get_custom_content_height(bool selected);
    void draw_custom_content(SDL_Surface* surface, int x, int y, int w, bool selected);
    bool has_preview() const { return preview != NULL; }

    static void refresh_lang();

private:
    std::string name;
    SDL_Surface* preview;
    SDL_Color preview_bg;
    static const char* preview_text;

    FontWidget(const FontWidget&);
    FontWidget& operator=(const FontWidget&);
};
