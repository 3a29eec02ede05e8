#include "core/ConsoleMenu.h"
#include <string>
#include <unistd.h>

namespace util {

void start_console_menu(const char* path)
{
    std::string folder(path);
    size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
    if (chdir(folder.c_str()) != 0)
        return;
    execl(path, path, static_cast<char*>(nullptr));
}

}
