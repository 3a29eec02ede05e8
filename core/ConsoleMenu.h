#pragma once

namespace util {

// What starting the console menu does when the menu's folder cannot be entered.
enum MenuFolderMissing {
    // The console always has its menu: the failure is reported on standard error and the start still
    // tried, since the menu's path is absolute and it may start all the same.
    REPORT_AND_TRY_MENU,
    // A desktop has no console menu: nothing is said and nothing is started.
    QUIT_QUIETLY
};

// Changes to the menu's own folder and replaces the process with the console menu at `path`, whose
// argument list is that path alone. Returns only when the menu is not started.
void start_console_menu(const char* path, MenuFolderMissing when_missing);

}
