#pragma once

#include "gui/BasicWidget.h"
#include <string>

// A document font of the fonts folder, with a sample drawn in it on request (A).
class FontWidget : public BasicWidget {
public:
    explicit FontWidget(const std::string& name);
    ~FontWidget() override;
    FontWidget(const FontWidget&) = delete;
    FontWidget& operator=(const FontWidget&) = delete;

    std::string get_name() const { return name; }
    bool on_button_down(int button) override;
    bool on_button_up(int) override { return false; }
    bool is_selectable() override { return true; }
    int get_custom_content_height(bool selected) override;
    void draw_custom_content(SDL_Surface* surface, int x, int y, int w, bool selected) override;
    bool has_preview() const { return preview != nullptr; }

    static void refresh_lang();

private:
    std::string name;
    SDL_Surface* preview { nullptr };
    SDL_Color preview_bg { 0, 0, 0, 0 };
    static const char* preview_text;
};
