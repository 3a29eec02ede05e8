#include "core/ConsoleMenu.h"
#include <cstdio>
#include <string>
#include <unistd.h>

namespace util {

void start_console_menu(const char* path)
{
    std::string folder(path);
    size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
    // A failed change of folder is not fatal: the menu's path is absolute and it may still start,
    // which is better than leaving the user in front of a blank screen.
    if (chdir(folder.c_str()) != 0)
        std::perror("vellum: cannot change to the console menu's folder");
    // Lines still waiting in the buffers would be lost with the process image.
    std::fflush(stdout);
    std::fflush(stderr);
    execl(path, path, static_cast<char*>(nullptr));
}

}
