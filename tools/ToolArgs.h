#pragma once

#include "tools/Canvas.h"
#include <string>

// Small parsers for the tools' command-line values.
namespace tool_args {
// "r,g,b" with each part 0 to 255.
bool parse_rgb(const std::string& text, tools::Rgb* out);
// A whole decimal number within [min, max].
bool parse_int(const std::string& text, int min, int max, int* out);
}
