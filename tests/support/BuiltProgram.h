#pragma once

#include <string>
#include <vector>

// Starts the build's own programs; in a cross build the emulator that runs them goes in front.
namespace built_program {
// True when the programs of this build run under an emulator.
bool emulated();
// The file to execute for `program`: the program itself, or the emulator.
std::string executable(const std::string& program);
// The argument list that runs `program` with argument zero `name` and the further arguments, for
// executable(program).
std::vector<std::string> command(const std::string& program, const std::string& name,
    const std::vector<std::string>& args = {});
// The same command for the shell, each word quoted.
std::string shell_command(const std::string& program, const std::vector<std::string>& args = {});
// Sets an environment variable for the programs started from now on, but not for the emulator.
void set_program_environment(const std::string& variable, const std::string& value);
}
