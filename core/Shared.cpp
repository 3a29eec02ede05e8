#include "core/Shared.h"

namespace shared {
History* history = nullptr;
Options* options = nullptr;
Text* text = nullptr;
PlainTextRenderer* plain_text_renderer = nullptr;
AppEngine* app = nullptr;
BitmapFont* text_font = nullptr;
SDL_Surface* screen = nullptr;
SDL_Joystick* joystick = nullptr;
}
