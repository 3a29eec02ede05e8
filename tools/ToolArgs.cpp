#include "tools/ToolArgs.h"

#include <cerrno>
#include <cstdlib>

namespace tool_args {

bool parse_int(const std::string& text, int min, int max, int* out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < min || value > max)
        return false;
    *out = static_cast<int>(value);
    return true;
}

bool parse_rgb(const std::string& text, tools::Rgb* out)
{
    int parts[3];
    size_t start = 0;
    for (int i = 0; i < 3; i++) {
        size_t comma = text.find(',', start);
        bool last = i == 2;
        if (last != (comma == std::string::npos))
            return false;
        std::string part = text.substr(start, last ? std::string::npos : comma - start);
        if (!parse_int(part, 0, 255, &parts[i]))
            return false;
        start = comma + 1;
    }
    *out = { static_cast<Uint8>(parts[0]), static_cast<Uint8>(parts[1]), static_cast<Uint8>(parts[2]) };
    return true;
}

}
