#pragma once

#include <SDL.h>
#include <string>

class BitmapFont;

// Lays a document's lines out, keeps the reading position and draws the page there.
class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    virtual void reset() = 0;
    virtual void add_line(std::string line, int encoding) = 0;
    virtual void set_font(BitmapFont* font) = 0;
    virtual void set_viewport_width(int width) = 0;
    virtual void set_viewport_height(int height) = 0;
    virtual void render(SDL_Surface* target) = 0;
    virtual void next_line() = 0;
    virtual void prev_line() = 0;
    virtual void next_page() = 0;
    virtual void prev_page() = 0;
    virtual void go_to_line(unsigned long line) = 0;
    virtual void go_to_percent(float percent) = 0;
    virtual float get_percent() = 0;
};
