#include "core/ConsoleMenu.h"
#include <cstddef>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace util {

void start_console_menu(const char* path, MenuFolderMissing when_missing)
{
    std::string folder(path);
    size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
    if (chdir(folder.c_str()) != 0) {
        if (when_missing == QUIT_QUIETLY)
            return;
        std::perror("vellum: cannot change to the console menu's folder");
    }
    // Lines still waiting in the buffers would be lost with the process image.
    std::fflush(stdout);
    std::fflush(stderr);
    execl(path, path, static_cast<char*>(NULL));
}

}
