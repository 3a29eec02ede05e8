#include "states/PlaceSaveTimer.h"

const Uint32 PlaceSaveTimer::PERIOD;
const Uint32 PlaceSaveTimer::NOTHING_DUE;

PlaceSaveTimer::PlaceSaveTimer()
    : unsaved(false)
    , first_move(0)
{
}

void PlaceSaveTimer::clear()
{
    unsaved = false;
}

void PlaceSaveTimer::moved(Uint32 now)
{
    if (unsaved)
        return;
    unsaved = true;
    first_move = now;
}

bool PlaceSaveTimer::due(Uint32 now) const
{
    return unsaved && now - first_move >= PERIOD;
}

Uint32 PlaceSaveTimer::wait(Uint32 now) const
{
    if (!unsaved)
        return NOTHING_DUE;
    const Uint32 elapsed = now - first_move;
    return elapsed >= PERIOD ? 0 : PERIOD - elapsed;
}
