#pragma once

#include "states/PlaceSaveTimer.h"

#include <SDL.h>

// Keeps the open book's place on the card, in the history and in the place store alike, whatever
// the setting: when the reader is left, when the program is told to quit, and PERIOD after a move
// not yet written, whichever screen over the book is open. A failed write is tried again a PERIOD
// later and said once. A book that is not whole (missing, lost, cut short by memory) keeps nothing.
class PlaceKeeper {
public:
    // A book was opened at the place the card holds.
    static void opened();
    // The page moved at `now`.
    static void moved(Uint32 now);
    // Writes the place when it is due: every screen over the book calls it as it thinks. True when
    // the write failed and it was said, so that the screen is drawn again.
    static bool keep_when_due();
    // Milliseconds until a write is due, for the loop's rest; PlaceSaveTimer::NOTHING_DUE when none is.
    static Uint32 wait();
    // Writes the place now; a write that fails is said (once) and tried again later. A book that is
    // not whole has no place to write.
    static void record();

private:
    static PlaceSaveTimer timer;
    // A failure is said once until a write succeeds again.
    static bool failure_said;
};
