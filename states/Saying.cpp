/*
 * Keeps the one text said now in static state: say sets it and restarts the stopwatch, ended
 * clears it once MS has passed, and wait reports the time left.
 */
#include "states/Saying.h"

#include "core/InputSeam.h"
#include "data/Translation.h"

const Uint32 Saying::MS;
const Uint32 Saying::NONE;
const char* Saying::text = NULL;
Stopwatch Saying::since;

void Saying::say(int text_id)
{
    text = Translation::get(text_id);
    since.restart(InputSeam::ticks());
}

bool Saying::ended()
{
    if (!text || since.elapsed(InputSeam::ticks()) < MS)
        return false;
    text = NULL;
    return true;
}

Uint32 Saying::wait()
{
    return text ? since.left(InputSeam::ticks(), MS) : NONE;
}

void Saying::clear()
{
    text = NULL;
}
