#pragma once

#include <cstdio>
#include <string>

namespace util {

// An integer as decimal text, as the settings files and the preferences show it.
inline std::string int_text(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

}
