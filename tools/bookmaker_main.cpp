// bookmaker: writes the sample books that are made at build time.
//   bookmaker latin1 IN OUT   copies a UTF-8 text as ISO 8859-1
//   bookmaker keeper OUT      writes the long sample book
#include "tools/KeeperLog.h"
#include "tools/Latin1.h"
#include "tools/ToolArgs.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

static bool write_file(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
    out.close();
    return !out.fail();
}

static int copy_as_latin1(const std::string& in_path, const std::string& out_path)
{
    std::ifstream in(in_path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "bookmaker: cannot read %s\n", in_path.c_str());
        return 1;
    }
    std::stringstream content;
    content << in.rdbuf();
    std::string converted;
    std::string error;
    if (!latin1::from_utf8(content.str(), &converted, &error)) {
        std::fprintf(stderr, "bookmaker: %s: %s\n", in_path.c_str(), error.c_str());
        return 1;
    }
    if (!write_file(out_path, converted)) {
        std::fprintf(stderr, "bookmaker: cannot write %s\n", out_path.c_str());
        return 1;
    }
    return 0;
}

static int write_keeper(const std::string& out_path)
{
    if (!write_file(out_path, keeper_log::text())) {
        std::fprintf(stderr, "bookmaker: cannot write %s\n", out_path.c_str());
        return 1;
    }
    return 0;
}

int main(int argc, char** argv)
{
    // No options: the words are a mode and its files.
    std::vector<std::string> words;
    tool_args::parse(argc, argv, {}, tool_args::collect(&words));
    const std::string mode = words.empty() ? "" : words[0];
    if (mode == "latin1" && words.size() == 3)
        return copy_as_latin1(words[1], words[2]);
    if (mode == "keeper" && words.size() == 2)
        return write_keeper(words[1]);
    std::fprintf(stderr, "usage: bookmaker latin1 IN OUT | bookmaker keeper OUT\n");
    return 2;
}
