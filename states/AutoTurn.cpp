#include "states/AutoTurn.h"

const int AutoTurn::STEP_CHANGE;
const Uint32 AutoTurn::NOT_RUNNING;

AutoTurn::AutoTurn(int shortest, int longest, int interval)
    : shortest(shortest)
    , longest(longest)
    , running(false)
    , last_turn(0)
    , interval(shortest)
{
    set_interval(interval);
}

void AutoTurn::start(Uint32 now)
{
    running = true;
    last_turn = now;
}

void AutoTurn::stop()
{
    running = false;
}

bool AutoTurn::due(Uint32 now) const
{
    return running && now - last_turn >= interval_ms();
}

void AutoTurn::turned(Uint32 now)
{
    last_turn = now;
}

Uint32 AutoTurn::wait(Uint32 now) const
{
    if (!running)
        return NOT_RUNNING;
    const Uint32 elapsed = now - last_turn;
    return elapsed >= interval_ms() ? 0 : interval_ms() - elapsed;
}

void AutoTurn::set_interval(int seconds)
{
    if (seconds < shortest)
        seconds = shortest;
    if (seconds > longest)
        seconds = longest;
    interval = seconds;
}

void AutoTurn::lengthen()
{
    set_interval(interval + (interval >= STEP_CHANGE ? 5 : 1));
}

void AutoTurn::shorten()
{
    set_interval(interval - (interval > STEP_CHANGE ? 5 : 1));
}
