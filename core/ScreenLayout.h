#pragma once

// The console's screen and the fixed places every screen shares on it.
namespace ScreenLayout {

const int WIDTH = 320;
const int HEIGHT = 240;
const int DEPTH = 16;

// The one-line help text under list screens, and the reader's status line, sit on this line.
const int HELP_Y = 228;
const int HELP_CENTRE_X = WIDTH / 2;

}
