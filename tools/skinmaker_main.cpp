// skinmaker: draws one of the bundled skins into a folder.
#include "tools/SkinMaker.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>

static void usage()
{
    std::fprintf(stderr, "usage: skinmaker --style NAME --ttf-dir FOLDER --out FOLDER\n  styles:");
    for (const std::string& name : skin_styles::names())
        std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
}

int main(int argc, char** argv)
{
    std::string style_name;
    std::string ttf_dir = "/usr/share/fonts/truetype/dejavu";
    std::string out;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if (i + 1 >= argc) {
            usage();
            return 2;
        }
        if (arg == "--style")
            style_name = argv[++i];
        else if (arg == "--ttf-dir")
            ttf_dir = argv[++i];
        else if (arg == "--out")
            out = argv[++i];
        else {
            usage();
            return 2;
        }
    }
    std::optional<SkinStyle> style = skin_styles::find(style_name);
    if (!style || out.empty()) {
        usage();
        return 2;
    }
    mkdir(out.c_str(), 0755);
    SkinMaker maker(*style, ttf_dir);
    if (!maker.make(out)) {
        std::fprintf(stderr, "skinmaker: %s\n", maker.error().c_str());
        return 1;
    }
    return 0;
}
