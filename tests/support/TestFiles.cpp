/*
 * Moves whole files through rdbuf and a temporary ofstream, both in binary mode so bytes pass
 * untranslated.
 */
#include "support/TestFiles.h"
#include <fstream>
#include <sstream>

namespace test_files {

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void write_file(const std::string& path, const std::string& contents)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

}
