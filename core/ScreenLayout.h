#pragma once

// The console's screen and the fixed places every screen shares on it.
namespace ScreenLayout {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;
constexpr int DEPTH = 16;

// The one-line help text under list screens, and the reader's status line, sit on this line.
constexpr int HELP_Y = 228;
constexpr int HELP_CENTRE_X = WIDTH / 2;

}
