/*
 * Times the repeats of one held button with a stopwatch that restarts at the hold and after each
 * repeat. Callers poll due(), act, then call repeated(), which shortens the delay.
 */
#include "states/HoldRepeat.h"

const Uint32 HoldRepeat::FIRST_DELAY;
const Uint32 HoldRepeat::SECOND_DELAY;
const Uint32 HoldRepeat::DELAY_STEP;
const Uint32 HoldRepeat::SHORTEST_DELAY;
const Uint32 HoldRepeat::NOT_HELD;

HoldRepeat::HoldRepeat()
    : held(false)
    , delay(FIRST_DELAY)
{
}

void HoldRepeat::hold(Uint32 now)
{
    held = true;
    since_last.restart(now);
    delay = FIRST_DELAY;
}

void HoldRepeat::release()
{
    held = false;
}

bool HoldRepeat::due(Uint32 now) const
{
    return held && since_last.elapsed(now) >= delay;
}

void HoldRepeat::repeated(Uint32 now)
{
    since_last.restart(now);
    // The delays run 400, 150, 130, 110, 90, 70 and then stay at 50.
    if (delay == FIRST_DELAY)
        delay = SECOND_DELAY;
    else if (delay >= SHORTEST_DELAY + DELAY_STEP)
        delay -= DELAY_STEP;
    else
        delay = SHORTEST_DELAY;
}

Uint32 HoldRepeat::wait(Uint32 now) const
{
    return held ? since_last.left(now, delay) : NOT_HELD;
}
