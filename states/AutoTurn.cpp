/*
 * Times the automatic page turn with a stopwatch restarted on start and after each turn, and keeps
 * the interval clamped to its bounds.
 */
#include "states/AutoTurn.h"

const int AutoTurn::STEP_CHANGE;
const Uint32 AutoTurn::NOT_RUNNING;

AutoTurn::AutoTurn(int shortest, int longest, int interval)
    : shortest(shortest)
    , longest(longest)
    , running(false)
    , interval(shortest)
{
    // The interval starts at shortest only so that it is set before this clamps the given value.
    set_interval(interval);
}

void AutoTurn::start(Uint32 now)
{
    running = true;
    since_last_turn.restart(now);
}

void AutoTurn::stop()
{
    running = false;
}

bool AutoTurn::due(Uint32 now) const
{
    return running && since_last_turn.elapsed(now) >= interval_ms();
}

void AutoTurn::turned(Uint32 now)
{
    since_last_turn.restart(now);
}

Uint32 AutoTurn::wait(Uint32 now) const
{
    return running ? since_last_turn.left(now, interval_ms()) : NOT_RUNNING;
}

void AutoTurn::set_interval(int seconds)
{
    // When shortest exceeds longest, the second check wins and the interval is longest.
    if (seconds < shortest)
        seconds = shortest;
    if (seconds > longest)
        seconds = longest;
    interval = seconds;
}

void AutoTurn::lengthen()
{
    // From 20 it goes to 25 but from 19 to 20; shorten mirrors this, so 25 goes to 20 and 20 to
    // 19.
    set_interval(interval + (interval >= STEP_CHANGE ? 5 : 1));
}

void AutoTurn::shorten()
{
    set_interval(interval - (interval > STEP_CHANGE ? 5 : 1));
}
