// bookmaker: writes the sample books that are made at build time.
//   bookmaker latin1 IN OUT   copies a UTF-8 text as ISO 8859-1
//   bookmaker keeper OUT      writes the long sample book
#include "tools/KeeperLog.h"
#include "tools/Latin1.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

static bool write_file(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
    out.close();
    return !out.fail();
}

int main(int argc, char** argv)
{
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "latin1" && argc == 4) {
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "bookmaker: cannot read %s\n", argv[2]);
            return 1;
        }
        std::stringstream content;
        content << in.rdbuf();
        std::string converted;
        std::string error;
        if (!latin1::from_utf8(content.str(), &converted, &error)) {
            std::fprintf(stderr, "bookmaker: %s: %s\n", argv[2], error.c_str());
            return 1;
        }
        if (!write_file(argv[3], converted)) {
            std::fprintf(stderr, "bookmaker: cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    if (mode == "keeper" && argc == 3) {
        if (!write_file(argv[2], keeper_log::text())) {
            std::fprintf(stderr, "bookmaker: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "usage: bookmaker latin1 IN OUT | bookmaker keeper OUT\n");
    return 2;
}
