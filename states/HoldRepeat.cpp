#include "states/HoldRepeat.h"

const Uint32 HoldRepeat::FIRST_DELAY;
const Uint32 HoldRepeat::SECOND_DELAY;
const Uint32 HoldRepeat::DELAY_STEP;
const Uint32 HoldRepeat::SHORTEST_DELAY;
const Uint32 HoldRepeat::NOT_HELD;

HoldRepeat::HoldRepeat()
    : held(false)
    , since(0)
    , delay(FIRST_DELAY)
{
}

void HoldRepeat::hold(Uint32 now)
{
    held = true;
    since = now;
    delay = FIRST_DELAY;
}

void HoldRepeat::release()
{
    held = false;
}

bool HoldRepeat::due(Uint32 now) const
{
    return held && now - since >= delay;
}

void HoldRepeat::repeated(Uint32 now)
{
    since = now;
    if (delay == FIRST_DELAY)
        delay = SECOND_DELAY;
    else if (delay >= SHORTEST_DELAY + DELAY_STEP)
        delay -= DELAY_STEP;
    else
        delay = SHORTEST_DELAY;
}

Uint32 HoldRepeat::wait(Uint32 now) const
{
    if (!held)
        return NOT_HELD;
    const Uint32 elapsed = now - since;
    return elapsed >= delay ? 0 : delay - elapsed;
}
