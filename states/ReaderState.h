#pragma once

#include "core/AppState.h"
#include "core/ScreenLayout.h"
#include <SDL.h>

// Shows the open document a page at a time; held buttons move it by lines and pages, repeating
// faster the longer they are held, and an optional status line shows the position.
class ReaderState : public AppState {
public:
    ReaderState();

    void on_init() { }
    void on_button_down(int button);
    void on_button_up(int) { }
    void think(bool first_pass);
    Uint32 rest_limit() const;

    void redraw();
    // Sizes the page for the status line as the options have it. The loading screen does so too,
    // before it goes back to a remembered per cent, so that the per cent lands on the page shown.
    static void apply_status_setting();

    Uint32 get_repeat_delay() const { return repeat_delay; }

    // Geometry of the status line under the page.
    static const int STATUS_Y = ScreenLayout::HELP_Y;
    static const int STATUS_HEIGHT = ScreenLayout::HEIGHT - ScreenLayout::HELP_Y;
    static const int SCREEN_WIDTH = ScreenLayout::WIDTH;
    static const int SCREEN_HEIGHT = ScreenLayout::HEIGHT;
    static const int NAME_X = 50;

    // The first repeat waits this long; each later one 5 ms less, down to 10 ms.
    static const Uint32 FIRST_REPEAT_DELAY = 200;
    static const Uint32 REPEAT_STEP = 5;
    static const Uint32 SHORTEST_REPEAT_DELAY = 10;

private:
    enum Movement {
        MOVE_NONE,
        MOVE_LINE_FORWARD,
        MOVE_LINE_BACK,
        MOVE_PAGE_FORWARD,
        MOVE_PAGE_BACK
    };

    static Movement held_movement();
    void move(Movement movement);
    void draw_status_line();

    Uint32 last_step_time;
    Uint32 repeat_delay;
};
