#pragma once

#include "core/AppState.h"
#include "core/ScreenLayout.h"
#include <SDL.h>

// Shows the open document a page at a time; held buttons move it by lines and pages, repeating
// faster the longer they are held, and an optional status line shows the position.
class ReaderState : public AppState {
public:
    ReaderState() = default;

    void on_init() override { }
    void on_button_down(int button) override;
    void on_button_up(int) override { }
    void think(bool first_pass) override;
    Uint32 rest_limit() const override;

    void redraw();

    Uint32 get_repeat_delay() const { return repeat_delay; }

    // Geometry of the status line under the page.
    static constexpr int STATUS_Y = ScreenLayout::HELP_Y;
    static constexpr int STATUS_HEIGHT = ScreenLayout::HEIGHT - ScreenLayout::HELP_Y;
    static constexpr int SCREEN_WIDTH = ScreenLayout::WIDTH;
    static constexpr int SCREEN_HEIGHT = ScreenLayout::HEIGHT;
    static constexpr int NAME_X = 50;

    // The first repeat waits this long; each later one 5 ms less, down to 10 ms.
    static constexpr Uint32 FIRST_REPEAT_DELAY = 200;
    static constexpr Uint32 REPEAT_STEP = 5;
    static constexpr Uint32 SHORTEST_REPEAT_DELAY = 10;

private:
    enum Movement {
        MOVE_NONE,
        MOVE_LINE_FORWARD,
        MOVE_LINE_BACK,
        MOVE_PAGE_FORWARD,
        MOVE_PAGE_BACK,
    };

    static Movement held_movement();
    void move(Movement movement);
    void apply_status_setting();
    void draw_status_line();

    Uint32 last_step_time { 0 };
    Uint32 repeat_delay { 0 };
};
