// fontmaker: renders a TrueType font into a font image for vellum.
#include "tools/FontMaker.h"
#include "tools/ToolArgs.h"

#include <cstdio>
#include <string>

static void usage()
{
    std::fprintf(stderr,
        "usage: fontmaker [options] --out image.bmp font.ttf\n"
        "  --table short|long    144 text characters, or those and the 14 button pictures (default short)\n"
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

int main(int argc, char** argv)
{
    FontRecipe recipe;
    std::string out;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        bool has_value = i + 1 < argc;
        std::string value = has_value ? argv[i + 1] : "";
        bool ok = true;
        if (arg == "--table" && has_value) {
            ok = value == "short" || value == "long";
            recipe.long_table = value == "long";
            i++;
        } else if (arg == "--size" && has_value) {
            ok = tool_args::parse_int(value, 1, 200, &recipe.size);
            i++;
        } else if (arg == "--height" && has_value) {
            ok = tool_args::parse_int(value, 2, 255, &recipe.height);
            i++;
        } else if (arg == "--leading" && has_value) {
            ok = tool_args::parse_int(value, 0, 50, &recipe.leading);
            i++;
        } else if (arg == "--fg" && has_value) {
            ok = tool_args::parse_rgb(value, &recipe.ink);
            i++;
        } else if (arg == "--bg" && has_value) {
            ok = tool_args::parse_rgb(value, &recipe.paper);
            i++;
        } else if (arg == "--button-face" && has_value) {
            tools::Rgb c;
            ok = tool_args::parse_rgb(value, &c);
            recipe.button_face = c;
            i++;
        } else if (arg == "--button-label" && has_value) {
            tools::Rgb c;
            ok = tool_args::parse_rgb(value, &c);
            recipe.button_label = c;
            i++;
        } else if (arg == "--button-font" && has_value) {
            recipe.button_ttf = value;
            i++;
        } else if (arg == "--out" && has_value) {
            out = value;
            i++;
        } else if (arg == "--no-antialias") {
            recipe.antialias = false;
        } else if (!arg.empty() && arg[0] != '-' && recipe.ttf_path.empty()) {
            recipe.ttf_path = arg;
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "fontmaker: bad argument %s\n", arg.c_str());
            usage();
            return 2;
        }
    }
    if (out.empty() || recipe.ttf_path.empty()) {
        usage();
        return 2;
    }
    FontMaker maker(recipe);
    if (!maker.make(out)) {
        std::fprintf(stderr, "fontmaker: %s\n", maker.error().c_str());
        return 1;
    }
    return 0;
}
