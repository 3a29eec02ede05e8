#pragma once

#include <SDL.h>

// The open book's layout, carried on a slice at a time while the reader or a screen over it rests:
// each slice is short enough for a press to wait on it unnoticed.
namespace layout_slices {

// Lays out one more slice when the book is not laid out whole yet; true when the layout finished or
// failed in this slice, so that what shows it is drawn anew.
bool run();
// How long the loop may rest before the next slice: not at all while there is layout left.
Uint32 wait();

}
