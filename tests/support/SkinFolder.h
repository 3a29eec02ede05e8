#pragma once

#include "support/FixtureImages.h"
#include "support/TempDir.h"
#include <string>
#include <vector>

// A temporary working folder holding tiny skins, fonts and languages for the GUI toolkit's tests.
// The folder is the working directory while the object lives; the current skin is released when it goes.
namespace skin_fixture {

// Colours of the pictures and fonts of a test skin; all differ from each other and from CANVAS.
constexpr fixture::Rgb CANVAS { 0, 0, 0 };
constexpr fixture::Rgb SELECTION { 10, 200, 30 };
constexpr fixture::Rgb FONT_SEPARATOR { 255, 0, 0 };
constexpr fixture::Rgb FONT_BG { 0, 0, 255 };
constexpr fixture::Rgb BIG_INK { 255, 255, 255 };
constexpr fixture::Rgb SMALL_INK { 255, 255, 0 };
constexpr fixture::Rgb BACKGROUND { 40, 40, 40 };
constexpr fixture::Rgb ARROW_UP { 0, 255, 255 };
constexpr fixture::Rgb ARROW_DOWN { 255, 0, 128 };
constexpr fixture::Rgb CHECK_ON { 0, 128, 0 };
constexpr fixture::Rgb CHECK_OFF { 128, 0, 0 };
constexpr fixture::Rgb ICON_FOLDER { 255, 128, 0 };
constexpr fixture::Rgb ICON_TEXT { 128, 0, 255 };
constexpr fixture::Rgb ICON_BINARY { 128, 128, 128 };

// Every glyph is a solid block of ink this wide under the marker row (which stays transparent).
constexpr int BIG_GLYPH_W = 3;
constexpr int BIG_H = 10;
constexpr int SMALL_GLYPH_W = 2;
constexpr int SMALL_H = 6;
constexpr int ARROW_W = 8;
constexpr int ARROW_H = 5;
constexpr int CHECK_W = 12;
constexpr int CHECK_H = 7;
constexpr int ICON_W = 16;
constexpr int ICON_H = 8;

class SkinFolder {
public:
    // Makes the folder, changes into it, writes the skin "Test" and makes it the current skin.
    SkinFolder();
    ~SkinFolder();
    SkinFolder(const SkinFolder&) = delete;
    SkinFolder& operator=(const SkinFolder&) = delete;

    // Writes skins/<name>/ with every picture and font and, unless null, gui_color.cfg holding `color_file`.
    void write_skin(const std::string& name, const char* color_file = "10 200 30") const;
    // Writes a file relative to the folder, making its parent folders.
    void write_file(const std::string& relative, const std::string& contents) const;
    // Writes lang/<name>.lang whose line k is `prefix` followed by k ("T0" to "T30" for prefix "T").
    void write_language(const std::string& name, const std::string& prefix) const;
    std::string path(const std::string& relative) const { return temp.file(relative); }

private:
    TempDir temp;
    std::string old_dir;
};

// Line `id` of a language written by write_language with `prefix`.
std::string lang_line(const std::string& prefix, int id);
// A wide string as bytes, each code below 256 taken as one byte (enough for the tests' texts).
std::string narrow(const unsigned short* text);
// The ink run that starts at (x, y): how many pixels of colour `ink` follow from x on that row,
// each component allowed to differ by up to `tolerance`.
int run_length(SDL_Surface* surface, int x, int y, fixture::Rgb ink, int tolerance = 0);

}
