/*
 * Declares what every list entry provides: its height, its drawing, button handling and
 * selectability.
 */
#pragma once

#include <SDL.h>

// An entry of the widget list.
class Widget {
public:
    virtual ~Widget() { }
    virtual int get_height(bool selected) = 0;
    // The implementations return the height they drew.
    virtual int draw(SDL_Surface* surface, int x, int y, int w, bool selected) = 0;
    virtual bool on_button_down(int button) = 0;
    virtual bool on_button_up(int button) = 0;
    virtual bool is_selectable() = 0;
};
