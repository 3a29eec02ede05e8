#pragma once

// The files of a skin folder, skins/<name>/. The build reads this list too, to know what the skin maker
// writes (resources/CMakeLists.txt), so each name stays in quotes on a line of its own.
namespace skin_files {
const char* const BACKGROUND = "bg.bmp";
const char* const SMALL_FONT = "gui_small.bmp";
const char* const BIG_FONT = "gui_big.bmp";
const char* const CHECK_ON = "check_on.bmp";
const char* const CHECK_OFF = "check_off.bmp";
const char* const ARROW_UP = "arrow_up.bmp";
const char* const ARROW_DOWN = "arrow_down.bmp";
const char* const ICON_TEXT = "icon_text.bmp";
const char* const ICON_BINARY = "icon_binary.bmp";
const char* const ICON_FOLDER = "icon_folder.bmp";
const char* const COLOR = "gui_color.cfg";

const int COUNT = 11;
const char* const ALL[COUNT] = { BACKGROUND, SMALL_FONT, BIG_FONT, CHECK_ON, CHECK_OFF, ARROW_UP, ARROW_DOWN,
    ICON_TEXT, ICON_BINARY, ICON_FOLDER, COLOR };
}
