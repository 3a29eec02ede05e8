#pragma once

#include <SDL.h>

// The time passed since a moment on SDL's millisecond clock, for the screens' timers. Measured as
// elapsed time, so that the clock may wrap around; a clock set back (SDL's clock may follow the wall
// clock) starts the count afresh at once, rather than making the moment look weeks old or weeks
// ahead.
class Stopwatch {
public:
    Stopwatch()
        : start(0)
    {
    }

    void restart(Uint32 now) { start = now; }

    Uint32 elapsed(Uint32 now) const
    {
        if (static_cast<Sint32>(now - start) < 0)
            start = now;
        return now - start;
    }

    // Milliseconds from `now` until `period` has passed; 0 once it has.
    Uint32 left(Uint32 now, Uint32 period) const
    {
        const Uint32 passed = elapsed(now);
        return passed >= period ? 0 : period - passed;
    }

private:
    // Moved on when the clock is found set back: the count is the stopwatch's own state.
    mutable Uint32 start;
};
