#pragma once

#include "states/Stopwatch.h"

#include <SDL.h>

// When the reader writes its place to the card: PERIOD after the first move that is not yet
// written. So a place that has rested PERIOD after a move is on the card, no more than PERIOD of
// reading is ever lost, and the card is written at most once every PERIOD. A write that failed is
// tried again PERIOD later.
class PlaceSaveTimer {
public:
    PlaceSaveTimer();

    // Nothing unwritten: the place shown is the one on the card.
    void clear();
    // The place changed at `now`.
    void moved(Uint32 now);
    // The write due at `now` failed: the place stays unwritten, and is due again PERIOD later.
    void failed(Uint32 now);
    bool has_unsaved() const { return unsaved; }

    // Whether the place is to be written at `now`; after writing it, call clear().
    bool due(Uint32 now) const;
    // Milliseconds until the write is due; 0 when it is, NOTHING_DUE when nothing is unwritten.
    Uint32 wait(Uint32 now) const;

    static const Uint32 PERIOD = 30000;
    static const Uint32 NOTHING_DUE = 0xFFFFFFFFu;

private:
    bool unsaved;
    Stopwatch since_first_move;
};
