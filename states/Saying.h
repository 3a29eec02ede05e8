#pragma once

#include "states/Stopwatch.h"

#include <SDL.h>

// A short sentence shown for a moment where a screen has its help or status line: that a bookmark
// was added, that a place or the settings could not be saved, that a book could not be opened.
// One is said at a time, on whichever screen comes next; it lasts MS on SDL's clock.
class Saying {
public:
    static void say(int text_id);
    // What is said now, or null.
    static const char* current() { return text; }
    // Ends a saying whose moment is over; true when it did, so the screen is drawn again.
    static bool ended();
    // Milliseconds until the saying ends; NONE when nothing is said.
    static Uint32 wait();
    static void clear();

    static const Uint32 MS = 2000;
    static const Uint32 NONE = 0xFFFFFFFFu;

private:
    static const char* text;
    static Stopwatch since;
};
