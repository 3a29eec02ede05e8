// skinmaker: draws one of the bundled skins into a folder.
#include "tools/SkinMaker.h"
#include "tools/ToolArgs.h"

#include <cstdio>
#include <string>
#include <vector>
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
    const std::vector<tool_args::Option> options = {
        { "--style", true, tool_args::text(&style_name) },
        { "--ttf-dir", true, tool_args::text(&ttf_dir) },
        { "--out", true, tool_args::text(&out) },
    };
    // Every argument must be an option, so any stray word makes parse fail.
    auto no_other = [](const std::string&) { return false; };
    if (tool_args::parse(argc, argv, options, no_other)) {
        usage();
        return 2;
    }
    // An empty or unknown style name finds nothing, which ends in the usage text and exit code 2,
    // just like a missing --out.
    std::optional<SkinStyle> style = skin_styles::find(style_name);
    if (!style || out.empty()) {
        usage();
        return 2;
    }
    // The result is ignored, so a folder that already exists is not an error.
    mkdir(out.c_str(), 0755);
    SkinMaker maker(*style, ttf_dir);
    // make() writes into out, so the folder must already exist, hence the mkdir above.
    if (!maker.make(out)) {
        std::fprintf(stderr, "skinmaker: %s\n", maker.error().c_str());
        return 1;
    }
    return 0;
}
