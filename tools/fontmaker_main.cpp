// fontmaker: renders a TrueType font into a font image for vellum.
#include "graphics/GlyphTable.h"
#include "tools/FontMaker.h"
#include "tools/ToolArgs.h"

#include <cstdio>
#include <string>

// Printed after a bad argument, and also on its own when --out or the font file is missing.
static void usage()
{
    std::fprintf(stderr,
        "usage: fontmaker [options] --out image.bmp font.ttf\n"
        "  --table short|long    the text characters, or the whole table: those, the 14 button pictures\n"
        "                        and the characters added after them (default short)\n"
        "  --size N              pixel size of the TrueType font (default 12)\n"
        "  --fg r,g,b            ink colour (default 0,0,0)\n"
        "  --bg r,g,b            background (page) colour (default 255,255,255)\n"
        "  --height N            image height; default: as tall as the letters need\n"
        "  --leading N           rows added to that default height\n"
        "  --no-antialias        hard-edged glyphs\n"
        "  --button-font file    font of the letters on the button pictures\n"
        "  --button-face r,g,b   colour of the button pictures (default: the ink)\n"
        "  --button-label r,g,b  colour of their letters (default: the background)\n");
}

namespace {

using tool_args::Taker;
using tool_args::colour;
using tool_args::text;
using tool_args::whole_number;

// Unlike colour(), this fills the optional only when given a valid "r,g,b". If the option is never
// given, the optional stays empty and FontMaker picks its own colour.
Taker optional_colour(std::optional<tools::Rgb>* into)
{
    return [=](const std::string& value) {
        tools::Rgb c;
        if (!tool_args::parse_rgb(value, &c))
            return false;
        *into = c;
        return true;
    };
}

// The options, each writing into the recipe or the output path.
std::vector<tool_args::Option> options(FontRecipe* recipe, std::string* out)
{
    // Any value but "long" sets the short table, yet only "short" and "long" are accepted. A
    // refused value still leaves the short table set, but parse then stops and main exits with 2.
    auto table = [=](const std::string& value) {
        recipe->table = value == "long" ? glyph_table::long_form() : glyph_table::short_form();
        return value == "short" || value == "long";
    };
    auto no_antialias = [=](const std::string&) {
        recipe->antialias = false;
        return true;
    };
    // A value that is out of range or malformed makes parse return the option's name, not the
    // value, as the bad argument. Each taker simply stores its value, so when an option is
    // repeated the last one wins.
    return {
        { "--table", true, table },
        { "--size", true, whole_number(1, 200, &recipe->size) },
        { "--height", true, whole_number(2, 255, &recipe->height) },
        { "--leading", true, whole_number(0, 50, &recipe->leading) },
        { "--fg", true, colour(&recipe->ink) },
        { "--bg", true, colour(&recipe->paper) },
        { "--button-face", true, optional_colour(&recipe->button_face) },
        { "--button-label", true, optional_colour(&recipe->button_label) },
        { "--button-font", true, text(&recipe->button_ttf) },
        { "--out", true, text(out) },
        { "--no-antialias", false, no_antialias },
    };
}

}

int main(int argc, char** argv)
{
    FontRecipe recipe;
    std::string out;
    // The one argument that is not an option is the TrueType font.
    auto ttf = [&](const std::string& arg) {
        // Refuses a second path and anything starting with '-', so a mistyped option such as
        // "--sizes" is reported as a bad argument instead of being taken as the font.
        if (arg.empty() || arg[0] == '-' || !recipe.ttf_path.empty())
            return false;
        recipe.ttf_path = arg;
        return true;
    };
    // bad points into argv and is the first argument that could not be used.
    if (const char* bad = tool_args::parse(argc, argv, options(&recipe, &out), ttf)) {
        std::fprintf(stderr, "fontmaker: bad argument %s\n", bad);
        usage();
        return 2;
    }
    // Both are required. Without them only the usage text is printed, with no message, and the
    // exit code is still 2.
    if (out.empty() || recipe.ttf_path.empty()) {
        usage();
        return 2;
    }
    FontMaker maker(recipe);
    // Exit code 1 means rendering or writing failed, while 2 means the command line was wrong.
    if (!maker.make(out)) {
        std::fprintf(stderr, "fontmaker: %s\n", maker.error().c_str());
        return 1;
    }
    return 0;
}
