#pragma once

#include "core/AppState.h"
#include "core/ScreenLayout.h"
#include "states/AutoTurn.h"
#include "states/Stopwatch.h"
#include <SDL.h>

// Shows the open document a page at a time; held buttons move it by lines and pages, repeating
// faster the longer they are held, and an optional status line shows the position. B turns the
// pages by itself, every so many seconds (Volume + and - change them) until a movement button or
// the end of the book stops it. The place is kept by PlaceKeeper.
class ReaderState : public AppState {
public:
    ReaderState();

    void on_init() { }
    void on_button_down(int button);
    void on_button_up(int) { }
    // `/` opens the search's keyboard, `n` and `N` search again forwards and backwards.
    bool on_key(int sdl_key, unsigned short typed);
    void think(bool first_pass);
    Uint32 rest_limit() const;
    void on_quit();

    void redraw();
    // Sizes the page for the status line as the options have it. The loading screen does so too,
    // before it goes back to a remembered per cent, so that the per cent lands on the page shown.
    static void apply_status_setting();

    Uint32 get_repeat_delay() const { return repeat_delay; }
    bool is_turning() const { return turn.is_running(); }
    int get_turn_seconds() const { return turn.get_interval(); }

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
    // After a step of one line: only the line that comes into view is drawn, the rest of the page
    // moved, when nothing but the page lies on the rows it moves.
    void redraw_after(Movement movement);
    // Ends a drawing of the page: the status line, then the screen shown; or the book closed when it
    // could not be read whole.
    void show_drawn_page();
    void step_held_movement();
    void move(Movement movement);
    void turn_page_when_due();
    void start_turning();
    void stop_turning();
    // Notes a move at `now` when the document's position is no longer `before`.
    void note_move(int before, Uint32 now);
    // The status line shows while the options ask for it and while the pages turn by themselves.
    bool shows_status() const;
    void apply_page_height();
    void draw_status_line();
    int draw_turn_interval();
    void add_bookmark();
    // A match stays marked until the next key: true when one was, and the page is drawn without it.
    bool unmark();

    Stopwatch since_last_step;
    Uint32 repeat_delay;
    AutoTurn turn;
    // The position when the reader's menu was opened, -1 when it was not: a place reached through
    // the menu is recorded as a move.
    int menu_opened_at;
};
