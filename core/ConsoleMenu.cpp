#include "core/ConsoleMenu.h"
#include "data/ParentFolder.h"
#include <cstddef>
#include <cstdio>
#include <unistd.h>

namespace util {

void start_console_menu(const char* path, MenuFolderMissing when_missing)
{
    if (chdir(parent_folder(path).c_str()) != 0) {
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
