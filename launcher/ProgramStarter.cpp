#include "launcher/ProgramStarter.h"

#include "data/ParentFolder.h"

#include <cstddef>
#include <cstdio>
#include <unistd.h>

namespace clockrun {

void start_program(const char* path)
{
    // Lines still waiting in the buffer would be lost with the process image.
    std::fflush(stdout);
    std::fflush(stderr);
    execl(path, path, static_cast<char*>(NULL));
}

void start_console_menu(const char* menu_path)
{
    // A failed change of folder is not fatal: the menu's path is absolute and it may still start.
    if (chdir(util::parent_folder(menu_path).c_str()) != 0)
        std::perror("clockrun: cannot change to the console menu's folder");
    start_program(menu_path);
}

}
