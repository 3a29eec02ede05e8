/*
 * Keeps one flag and a stopwatch. The first move after a clear restarts the stopwatch, and so does
 * each failure; due and wait measure PERIOD from that start.
 */
#include "states/PlaceSaveTimer.h"

const Uint32 PlaceSaveTimer::PERIOD;
const Uint32 PlaceSaveTimer::NOTHING_DUE;

PlaceSaveTimer::PlaceSaveTimer()
    : unsaved(false)
{
}

void PlaceSaveTimer::clear()
{
    unsaved = false;
}

void PlaceSaveTimer::moved(Uint32 now)
{
    // Later moves keep the first move's start, so steady reading still writes once every PERIOD.
    if (unsaved)
        return;
    unsaved = true;
    since_first_move.restart(now);
}

void PlaceSaveTimer::failed(Uint32 now)
{
    unsaved = true;
    since_first_move.restart(now);
}

bool PlaceSaveTimer::due(Uint32 now) const
{
    return unsaved && since_first_move.elapsed(now) >= PERIOD;
}

Uint32 PlaceSaveTimer::wait(Uint32 now) const
{
    return unsaved ? since_first_move.left(now, PERIOD) : NOTHING_DUE;
}
