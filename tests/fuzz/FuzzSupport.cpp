/*
 * Gives every fuzz target the same setup: a private working folder, an SDL screen and a 32-bit
 * canvas, and writers for the input files a reader expects to find by name. The scratch folder is
 * made once with mkdtemp, entered with chdir and removed at exit, so every relative path written
 * afterwards lands inside it. The screen and the canvas are built on first use, kept in function
 * statics and handed out again on later calls. Each failure goes through require, which aborts
 * instead of returning an error.
 */
#include "FuzzSupport.h"

#include "graphics/GlyphTable.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fuzz_support {

namespace {

// Path of the scratch folder; it stays empty until the first successful enter_scratch_folder, and
// remove_scratch deletes whatever it names.
std::string scratch;

void remove_scratch()
{
    // The error_code overload keeps removal at exit from throwing; a folder that cannot be removed
    // is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

}

void require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    // Aborting rather than exiting makes the fuzzer treat a broken property as a crash.
    std::abort();
}

void enter_scratch_folder()
{
    if (!scratch.empty())
        return;
    // mkdtemp rewrites the trailing XXXXXX in place through data(), so pattern ends up holding the
    // real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "vellum-fuzz-XXXXXX").string();
    require(mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
    scratch = pattern;
    require(chdir(scratch.c_str()) == 0, "the scratch folder can be entered");
    // Registered only after the folder exists and has been entered.
    std::atexit(remove_scratch);
}

SDL_Surface* screen()
{
    static SDL_Surface* surface = nullptr;
    if (surface)
        return surface;
    // Must be set before SDL_Init so that the dummy driver is the one chosen.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    require(SDL_Init(SDL_INIT_VIDEO) == 0, "SDL starts");
    surface = SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE);
    require(surface != nullptr, "the 16-bit screen opens");
    return surface;
}

SDL_Surface* canvas32()
{
    static SDL_Surface* surface = nullptr;
    if (!surface) {
        // Masks give ARGB order with alpha in the top byte.
        surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
        require(surface != nullptr, "the 32-bit surface is made");
    }
    return surface;
}

void write_file(const std::string& path, const uint8_t* data, size_t size)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    require(file != nullptr, "the input file can be created");
    // An empty write skips fwrite, so a null data pointer with size 0 is never read; fclose still
    // runs before the combined check.
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    require(std::fclose(file) == 0 && written, "the input file can be written");
}

void write_file(const std::string& path, const std::string& contents)
{
    write_file(path, reinterpret_cast<const uint8_t*>(contents.data()), contents.size());
}

void write_font_bmp(const std::string& path, const std::vector<int>& widths, int height)
{
    // One column for the leading separator, then each glyph plus its separator; widths {4, 6} give
    // 1 + 5 + 7 = 13.
    int total = 1;
    for (int w : widths)
        total += w + 1;
    SDL_Surface* image = SDL_CreateRGBSurface(SDL_SWSURFACE, total, height, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    require(image != nullptr, "the font image is made");
    const Uint32 separator = SDL_MapRGB(image->format, 255, 0, 0);
    const Uint32 background = SDL_MapRGB(image->format, 255, 255, 255);
    const Uint32 ink = SDL_MapRGB(image->format, 0, 0, 0);
    SDL_FillRect(image, nullptr, background);
    SDL_Rect mark { 0, 0, 1, 1 };
    SDL_FillRect(image, &mark, separator);
    int x = 1;
    for (int w : widths) {
        // Ink starts below the marker row; wider glyphs keep their last column as background, so
        // with w = 4 at x = 1 columns 1 to 3 are ink, 4 is background and 5 is the separator.
        SDL_Rect glyph { static_cast<Sint16>(x), 1, static_cast<Uint16>(w > 1 ? w - 1 : w),
            static_cast<Uint16>(height - 1) };
        SDL_FillRect(image, &glyph, ink);
        x += w;
        mark.x = static_cast<Sint16>(x);
        SDL_FillRect(image, &mark, separator);
        x++;
    }
    require(SDL_SaveBMP(image, path.c_str()) == 0, "the font image is saved");
    SDL_FreeSurface(image);
}

void write_skin(const std::string& name)
{
    const std::string folder = "skins/" + name + "/";
    write_file(folder + "gui_color.cfg", "200 100 50\n");
    write_font_bmp(folder + "gui_small.bmp", std::vector<int>(glyph_table::LONG_SIZE, 4), 8);
    write_font_bmp(folder + "gui_big.bmp", std::vector<int>(glyph_table::SHORT_SIZE, 6), 12);
    const char* pictures[] = { "bg.bmp", "arrow_up.bmp", "arrow_down.bmp", "check_on.bmp", "check_off.bmp",
        "icon_text.bmp", "icon_binary.bmp", "icon_folder.bmp" };
    for (const char* picture : pictures) {
        SDL_Surface* image = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
        require(image != nullptr, "a skin picture is made");
        SDL_FillRect(image, nullptr, SDL_MapRGB(image->format, 40, 80, 120));
        require(SDL_SaveBMP(image, (folder + picture).c_str()) == 0, "a skin picture is saved");
        SDL_FreeSurface(image);
    }
}

}
