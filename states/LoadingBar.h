#pragma once

#include <SDL.h>
#include <cstddef>

// The bar under the loading message that shows how much of a document is laid out. It appears only
// once a load has taken a quarter of a second, so small books show none, and it changes at most ten
// times a second, and only when its width does; the last report, with everything laid out, fills it.
class LoadingBar {
public:
    static const Uint32 SHOW_AFTER_MS = 250;
    static const Uint32 CHANGE_EVERY_MS = 100;
    static const int LEFT = 60;
    static const int FULL_WIDTH = 200;
    static const int HEIGHT = 6;

    LoadingBar();

    // A load begins now: no bar.
    void start();
    // `done` of `total` bytes are laid out; true when the bar's width has changed and it needs drawing.
    bool update(size_t done, size_t total);
    // Draws the bar, in the skin's selection colour, under a message centred on `message_y`.
    void draw(SDL_Surface* target, int message_y) const;

    bool shown() const { return width >= 0; }
    int get_width() const { return width; }
    // The top of the bar under a message centred on `message_y` in the skin's small font.
    static int top(int message_y);

private:
    Uint32 started;
    Uint32 changed;
    // The filled width in pixels; -1 while the bar is not shown.
    int width;
};
