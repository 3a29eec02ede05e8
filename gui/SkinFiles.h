#pragma once

// The files of a skin folder, skins/<name>/. The build reads this list too, to know what the skin maker
// writes (resources/CMakeLists.txt), so each name stays in quotes on a line of its own.
namespace skin_files {
constexpr const char* BACKGROUND = "bg.bmp";
constexpr const char* SMALL_FONT = "gui_small.bmp";
constexpr const char* BIG_FONT = "gui_big.bmp";
constexpr const char* CHECK_ON = "check_on.bmp";
constexpr const char* CHECK_OFF = "check_off.bmp";
constexpr const char* ARROW_UP = "arrow_up.bmp";
constexpr const char* ARROW_DOWN = "arrow_down.bmp";
constexpr const char* ICON_TEXT = "icon_text.bmp";
constexpr const char* ICON_BINARY = "icon_binary.bmp";
constexpr const char* ICON_FOLDER = "icon_folder.bmp";
constexpr const char* COLOR = "gui_color.cfg";

constexpr int COUNT = 11;
inline constexpr const char* ALL[COUNT] = { BACKGROUND, SMALL_FONT, BIG_FONT, CHECK_ON, CHECK_OFF, ARROW_UP,
    ARROW_DOWN, ICON_TEXT, ICON_BINARY, ICON_FOLDER, COLOR };
}
