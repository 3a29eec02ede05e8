#pragma once

#include "tools/Canvas.h"
#include <functional>
#include <string>
#include <vector>

// The tools' command lines: a table of options read in one pass, and parsers for their values.
namespace tool_args {

// Takes an option's value, or an argument that is not an option; false when it cannot be used.
using Taker = std::function<bool(const std::string& text)>;

// One option of a command line, such as "--size 12" or "--no-antialias". A flag (takes_value false)
// hands its taker an empty text.
struct Option {
    const char* name;
    bool takes_value;
    Taker take;
};

// Reads argv[1] to argv[argc - 1]. An argument that names an option takes the next argument as its
// value, whatever it looks like; every other argument goes to `other`. Returns the first argument that
// could not be used (an option whose value is missing or refused, or an argument `other` refused), or
// null when all of them were used.
const char* parse(int argc, char** argv, const std::vector<Option>& options, const Taker& other);

// Takers that store what they are given: every argument in order, a text, a whole number within
// [min, max], an "r,g,b" colour.
Taker collect(std::vector<std::string>* into);
Taker text(std::string* into);
Taker whole_number(int min, int max, int* into);
Taker colour(tools::Rgb* into);

// "r,g,b" with each part 0 to 255.
bool parse_rgb(const std::string& text, tools::Rgb* out);
// A whole decimal number within [min, max].
bool parse_int(const std::string& text, int min, int max, int* out);
}
