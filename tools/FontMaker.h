#pragma once

#include "graphics/GlyphTable.h"
#include "tools/Canvas.h"
#include <SDL_ttf.h>
#include <optional>
#include <string>
#include <vector>

// What a font image is made from: a TrueType font, its size and colours, and the character table.
struct FontRecipe {
    std::string ttf_path;
    int size { 12 };                        // pixel size handed to TTF_OpenFont
    tools::Rgb ink { 0, 0, 0 };
    tools::Rgb paper { 255, 255, 255 };     // the image's background colour: the page behind the text
    std::wstring table { glyph_table::short_form() }; // the characters of the glyphs, left to right
    bool antialias { true };
    int height { 0 };                       // image height; 0 makes it as tall as the text characters need
    int leading { 0 };                      // extra rows added to that natural height
    std::string button_ttf;                 // font of the letters on the button pictures; empty: ttf_path
    std::optional<tools::Rgb> button_face;  // colour of the button pictures; default: ink
    std::optional<tools::Rgb> button_label; // colour of their letters and arrows; default: paper
};

// Renders a TrueType font into a font image: a marker row on top (a separator pixel, then one span of
// background pixels per table character, each followed by a separator pixel) and the glyphs below it.
class FontMaker {
public:
    explicit FontMaker(FontRecipe recipe);

    // Renders the image; empty, with error() saying why, when the TrueType font cannot be used.
    std::optional<tools::Canvas> render();
    // Renders and writes a 24-bit BMP file.
    bool make(const std::string& bmp_path);
    const std::string& error() const { return message; }

    // A marker colour that can never be mistaken for the background colour.
    static tools::Rgb separator_for(tools::Rgb paper);

private:
    std::optional<tools::Canvas> render_with(TTF_Font* font);

    FontRecipe recipe;
    std::string message;
};
