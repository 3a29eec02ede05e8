/*
 * Turns the emulator command compiled into the tests, a string of words separated by '|', into
 * argument lists and shell lines that start the build's programs, with the emulator's words in
 * front when there are any. Each function splits that string again on every call, so the functions
 * share no state.
 */
#include "support/BuiltProgram.h"

#include <cstdlib>

namespace {

// The emulator's command words, separated by '|' (empty in a native build).
std::vector<std::string> emulator_words()
{
    std::vector<std::string> words;
    std::string all = VELLUM_EMULATOR;
    std::size_t start = 0;
    // Empty pieces are skipped, so "a||b" gives two words and a leading or trailing '|' adds none.
    while (start < all.size()) {
        std::size_t end = all.find('|', start);
        if (end == std::string::npos)
            end = all.size();
        if (end > start)
            words.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::string quoted(const std::string& word)
{
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}

namespace built_program {

bool emulated()
{
    return !emulator_words().empty();
}

std::string executable(const std::string& program)
{
    std::vector<std::string> words = emulator_words();
    return words.empty() ? program : words[0];
}

std::vector<std::string> command(const std::string& program, const std::string& name, const std::vector<std::string>& args)
{
    std::vector<std::string> words = emulator_words();
    if (words.empty()) {
        words.push_back(name);
    } else {
        // qemu-arm's -0 sets the program's argument zero.
        words.push_back("-0");
        words.push_back(name);
        // Under emulation the list is the emulator's words, -0, name, and then program as the file
        // the emulator loads; natively it starts with name alone.
        words.push_back(program);
    }
    words.insert(words.end(), args.begin(), args.end());
    return words;
}

std::string shell_command(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<std::string> words = emulator_words();
    words.push_back(program);
    words.insert(words.end(), args.begin(), args.end());
    std::string line;
    for (const std::string& word : words)
        line += (line.empty() ? "" : " ") + quoted(word);
    return line;
}

void set_program_environment(const std::string& variable, const std::string& value)
{
    // qemu-arm hands QEMU_SET_ENV on to the program only; a preloaded ARM library must not reach qemu.
    if (emulated())
        setenv("QEMU_SET_ENV", (variable + "=" + value).c_str(), 1);
    else
        setenv(variable.c_str(), value.c_str(), 1);
}

}
