#pragma once

#include <SDL.h>

class BitmapFont;

// File and folder names as they are shown: decoded as UTF-8 when they are valid UTF-8, else as
// ISO 8859-1 (a memory card holds names of either kind), and cut with an ellipsis to fit their room.
// Every string returned is allocated with new[]; the caller frees it with delete[].
namespace name_text {

// The zero-terminated name as a wide string.
unsigned short* to_unicode(const char* name);

// `text` when it is at most `room` pixels wide in `font`; else as much of its beginning and of its
// end as fits with an ellipsis between them, the two parts as near equal in length as the room
// allows. An ellipsis that does not fit alone gives an empty string.
unsigned short* fit_middle(const unsigned short* text, const BitmapFont& font, int room);

// The path `text` when it fits; else an ellipsis and as much of its end as fits, so that the last
// name of the path shows. When not even an ellipsis and that last name fit, the last name alone is
// cut in the middle.
unsigned short* fit_path(const unsigned short* text, const BitmapFont& font, int room);

// Draws the name `name` (bytes, as a file system gives them) with its top-left corner at (x, y),
// decoded by to_unicode and cut to `room` pixels: in the middle, or at the left as a path when
// `path` is set. Returns the width drawn.
int draw(BitmapFont& font, const char* name, SDL_Surface* target, int x, int y, int room, bool path);

}
