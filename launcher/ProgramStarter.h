#pragma once

// Replaces the launcher's process with another program, handing it its own path as its only argument.
namespace clockrun {

// Starts the program in the current working folder with the inherited environment.
// Returns only when it could not be started, with errno set.
void start_program(const char* path);

// Changes to the menu's own folder and starts it. Returns only when it could not be started.
void start_console_menu(const char* menu_path);

}
