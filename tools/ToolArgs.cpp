/*
 * Reads a command line in one left-to-right pass against a table of options, and builds takers
 * that store what they are given. parse looks each argument up by its exact name. An option with a
 * value uses up the next argument, a flag is handed an empty text, and anything else goes to the
 * caller's taker. The pass stops at the first refusal. The value takers write through caller-owned
 * pointers, so those must outlive the parse.
 */
#include "tools/ToolArgs.h"

#include <cerrno>
#include <cstdlib>

namespace tool_args {

namespace {
const Option* find(const std::vector<Option>& options, const std::string& name)
{
    for (const Option& option : options) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}
}

const char* parse(int argc, char** argv, const std::vector<Option>& options, const Taker& other)
{
    for (int i = 1; i < argc; i++) {
        const Option* option = find(options, argv[i]);
        if (!option) {
            if (!other(argv[i]))
                return argv[i];
        } else if (!option->takes_value) {
            if (!option->take(""))
                return argv[i];
        } else {
            // The next argument is taken even when it begins with "--". A value option given last
            // has no value, so that option's own name is returned as the bad argument.
            if (i + 1 >= argc || !option->take(argv[i + 1]))
                return argv[i];
            // Skips the value just used, so it is never looked up as an option or handed to
            // `other`.
            i++;
        }
    }
    return nullptr;
}

Taker collect(std::vector<std::string>* into)
{
    return [into](const std::string& value) {
        into->push_back(value);
        return true;
    };
}

Taker text(std::string* into)
{
    return [into](const std::string& value) {
        *into = value;
        return true;
    };
}

Taker whole_number(int min, int max, int* into)
{
    return [=](const std::string& value) { return parse_int(value, min, max, into); };
}

Taker colour(tools::Rgb* into)
{
    return [into](const std::string& value) { return parse_rgb(value, into); };
}

bool parse_int(const std::string& text, int min, int max, int* out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text.c_str(), &end, 10);
    // *end must be the terminator, so "12x" is refused. errno catches numbers beyond long, and the
    // range is checked on the long before narrowing, so 3000000000 never gets cut down to an int.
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
        // Exactly two commas are needed: the first two parts must end at a comma and the third
        // must not, so "1,2" and "1,2,3,4" fail. For "10,20,30" the parts are 10, 20, and then
        // "30" from index 6 to the end.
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
