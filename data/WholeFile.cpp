/*
 * Reads a file in 4096-byte chunks, giving all of it, or nothing on an open error, read error or
 * size beyond the limit.
 */
#include "data/WholeFile.h"

#include <cstdio>

namespace util {

bool read_whole_file(const std::string& path, std::string* contents)
{
    return read_whole_file(path, static_cast<size_t>(-1), contents);
}

bool read_whole_file(const std::string& path, size_t limit, std::string* contents)
{
    contents->clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    char buffer[4096];
    size_t got;
    // Stops once more than limit bytes are held, so an oversized file costs at most one chunk past
    // it.
    while (contents->size() <= limit && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        contents->append(buffer, got);
    const bool ok = !std::ferror(file) && contents->size() <= limit;
    std::fclose(file);
    if (!ok)
        contents->clear();
    return ok;
}

}
