#pragma once

#include "states/Stopwatch.h"

#include <SDL.h>

// The reader's automatic page turn: while it runs, a page is due every interval. The interval is
// whole seconds within the bounds it is made with, changed a second at a time up to STEP_CHANGE and
// five above.
class AutoTurn {
public:
    AutoTurn(int shortest, int longest, int interval);

    // The next page is due one interval after `now`.
    void start(Uint32 now);
    void stop();
    bool is_running() const { return running; }

    // Whether a page is due at `now`; after turning it, call turned().
    bool due(Uint32 now) const;
    void turned(Uint32 now);
    // Milliseconds until the next page is due; 0 when it is, NOT_RUNNING when stopped.
    Uint32 wait(Uint32 now) const;

    int get_interval() const { return interval; }
    // Held within the bounds; a page already waited for keeps its start.
    void set_interval(int seconds);
    // One step longer or shorter, as Volume + and - ask.
    void lengthen();
    void shorten();

    static const int STEP_CHANGE = 20;
    static const Uint32 NOT_RUNNING = 0xFFFFFFFFu;

private:
    Uint32 interval_ms() const { return static_cast<Uint32>(interval) * 1000; }

    int shortest;
    int longest;
    bool running;
    Stopwatch since_last_turn;
    int interval;
};
