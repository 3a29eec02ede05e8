/*
 * Defines the program-wide pointers; each starts null until start-up creates its object.
 */
#include "core/Shared.h"

#include <cstddef>

namespace shared {
History* history = NULL;
Bookmarks* bookmarks = NULL;
Options* options = NULL;
Text* text = NULL;
PlainTextRenderer* plain_text_renderer = NULL;
AppEngine* app = NULL;
BitmapFont* text_font = NULL;
SDL_Surface* screen = NULL;
SDL_Joystick* joystick = NULL;
PlaceStore* places = NULL;
SearchHistory* searches = NULL;
}
