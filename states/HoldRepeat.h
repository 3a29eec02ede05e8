#pragma once

#include "states/Stopwatch.h"

#include <SDL.h>

// When a button held in a list repeats: the press itself acts at once, the first repeat comes once
// the button has been held FIRST_DELAY, and each later one sooner than the one before, down to
// SHORTEST_DELAY.
class HoldRepeat {
public:
    HoldRepeat();

    // The button is held from `now` on; its press has already acted.
    void hold(Uint32 now);
    void release();
    bool is_held() const { return held; }

    // Whether a repeat is due at `now`; after acting on it, call repeated().
    bool due(Uint32 now) const;
    void repeated(Uint32 now);
    // Milliseconds until the next repeat is due; 0 when it is due, NOT_HELD when nothing is held.
    Uint32 wait(Uint32 now) const;
    Uint32 get_delay() const { return delay; }

    static const Uint32 FIRST_DELAY = 400;
    static const Uint32 SECOND_DELAY = 150;
    static const Uint32 DELAY_STEP = 20;
    static const Uint32 SHORTEST_DELAY = 50;
    static const Uint32 NOT_HELD = 0xFFFFFFFFu;

private:
    bool held;
    Stopwatch since_last;
    Uint32 delay;
};
