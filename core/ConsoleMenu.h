#pragma once

namespace util {
// Changes to the menu's own folder (a failure is reported on standard error and the start still tried)
// and replaces the process with the console menu at `path`, whose argument list is that path alone.
// Returns only when the menu cannot be started.
void start_console_menu(const char* path);
}
