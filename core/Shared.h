/*
 * Declares the program-wide objects as extern pointers, so any file can reach them. Only pointers
 * are held, so forward declarations of the classes are enough. They hold objects only between
 * start-up and shutdown.
 */
#pragma once

#include <SDL.h>

class Bookmarks;
class History;
class Options;
class Text;
class PlainTextRenderer;
class AppEngine;
class BitmapFont;
class PlaceStore;
class SearchHistory;

// The program-wide objects; the entry point creates and destroys them.
namespace shared {
extern History* history;
extern Bookmarks* bookmarks;
extern Options* options;
extern Text* text;
extern PlainTextRenderer* plain_text_renderer;
extern AppEngine* app;
extern BitmapFont* text_font;
extern SDL_Surface* screen;
extern SDL_Joystick* joystick;
extern PlaceStore* places;
extern SearchHistory* searches;
}
