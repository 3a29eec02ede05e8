/*
 * Builds a throwaway skin folder for GUI tests: the constructor enters the temporary folder,
 * writes the skin "Test" there and selects it, and the destructor drops the skin before returning
 * to the old working directory. write_skin fills a skin folder with flat single-colour pictures
 * and two fonts whose glyphs all share one width, so drawn results can be predicted pixel by
 * pixel. The free helpers read those results back: lang_line rebuilds a language line, narrow
 * turns wide text into bytes, and run_length measures a row of ink on a surface.
 */
#include "support/SkinFolder.h"

#include "data/Translation.h"
#include "graphics/GlyphTable.h"
#include "gui/GuiSkin.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace skin_fixture {

using fixture::Rgb;

SkinFolder::SkinFolder()
{
    // The old directory is recorded before the change so the destructor can return to it; `temp`
    // already exists because members are built before the body runs.
    old_dir = std::filesystem::current_path().string();
    // Throwing here skips the destructor, so no skin is set and the directory is unchanged, while
    // `temp` still removes its folder.
    if (chdir(temp.path().c_str()) != 0)
        throw std::runtime_error("cannot enter the temporary folder");
    write_skin("Test");
    // The skin files are written first, with the temporary folder as the working directory.
    GuiSkin::set_skin("Test");
}

SkinFolder::~SkinFolder()
{
    // Frees the pictures and fonts of the test skin while SDL is still up.
    GuiSkin::set_skin("");
    // A destructor must not throw, so a failed return is only reported.
    if (chdir(old_dir.c_str()) != 0)
        std::perror("chdir");
}

void SkinFolder::write_file(const std::string& relative, const std::string& contents) const
{
    std::filesystem::path file = temp.file(relative);
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream writes and closes at the end of this statement; binary mode keeps the
    // bytes untranslated. A failed write is silent.
    std::ofstream(file, std::ios::binary) << contents;
}

void SkinFolder::write_skin(const std::string& name, const char* color_file) const
{
    const std::string dir = "skins/" + name + "/";
    std::filesystem::create_directories(temp.file(dir));
    // A null `color_file` leaves gui_color.cfg out, so tests can see a skin without one.
    if (color_file)
        write_file(dir + "gui_color.cfg", color_file);
    fixture::write_bmp(temp.file(dir + "bg.bmp"), 32, 24, BACKGROUND);
    fixture::write_bmp(temp.file(dir + "arrow_up.bmp"), ARROW_W, ARROW_H, ARROW_UP);
    fixture::write_bmp(temp.file(dir + "arrow_down.bmp"), ARROW_W, ARROW_H, ARROW_DOWN);
    fixture::write_bmp(temp.file(dir + "check_on.bmp"), CHECK_W, CHECK_H, CHECK_ON);
    fixture::write_bmp(temp.file(dir + "check_off.bmp"), CHECK_W, CHECK_H, CHECK_OFF);
    fixture::write_bmp(temp.file(dir + "icon_folder.bmp"), ICON_W, ICON_H, ICON_FOLDER);
    fixture::write_bmp(temp.file(dir + "icon_text.bmp"), ICON_W, ICON_H, ICON_TEXT);
    fixture::write_bmp(temp.file(dir + "icon_binary.bmp"), ICON_W, ICON_H, ICON_BINARY);
    // The big font gets glyph_table::SHORT_SIZE glyphs and the small one LONG_SIZE, each of one
    // fixed width, with its own ink on the shared separator and background colours.
    fixture::make_font_bmp(temp.file(dir + "gui_big.bmp"), std::vector<int>(glyph_table::SHORT_SIZE, BIG_GLYPH_W),
        BIG_H, FONT_SEPARATOR, FONT_BG, BIG_INK);
    fixture::make_font_bmp(temp.file(dir + "gui_small.bmp"), std::vector<int>(glyph_table::LONG_SIZE, SMALL_GLYPH_W),
        SMALL_H, FONT_SEPARATOR, FONT_BG, SMALL_INK);
}

void SkinFolder::write_language(const std::string& name, const std::string& prefix) const
{
    std::string text;
    // One line per translation id from 0 to TR_COUNT - 1, each ending in a line feed.
    for (int id = 0; id < TR_COUNT; id++)
        text += lang_line(prefix, id) + "\n";
    write_file("lang/" + name + ".lang", text);
}

std::string lang_line(const std::string& prefix, int id) { return prefix + std::to_string(id); }

std::string narrow(const unsigned short* text)
{
    std::string out;
    // Stops at a null pointer or a zero unit. 0xDF stays the single byte 0xDF, while 0x20AC
    // becomes '?'.
    for (; text && *text; text++)
        out += static_cast<char>(*text < 256 ? *text : '?');
    return out;
}

static bool near(Rgb a, Rgb b, int tolerance)
{
    // Every one of the three components must lie within `tolerance`.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

int run_length(SDL_Surface* surface, int x, int y, Rgb ink, int tolerance)
{
    int n = 0;
    // Stops at the right edge or at the first pixel off the ink; a start pixel that differs gives
    // 0. On a surface 10 wide, starting at x 7 on ink gives at most 3.
    while (x + n < surface->w && near(fixture::pixel_at(surface, x + n, y), ink, tolerance))
        n++;
    return n;
}

}
