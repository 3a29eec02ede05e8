#pragma once

#include "core/ConsoleMenu.h"

class AppEngine;
class AppState;

// One screen of the program: its id and the function that makes it.
struct ScreenMaker {
    int id;
    AppState* (*make)();
};

// Makes each of the `count` screens and registers it with `engine`, in order. A screen the engine
// refuses (an id beyond its count, or one already taken) is said on standard error and destroyed.
// Returns how many were refused.
int register_screens(AppEngine* engine, const ScreenMaker* screens, int count);

// Start-up: SDL, the options, the skin, the screen, the pad, the language, the document objects
// and the screens, in that order. On failure it prints why and returns the exit status for
// main (-1 when SDL cannot be initialised, 1 when the screen cannot be opened); 0 on success.
int start_up();

// The document font, the renderer, the document and the history, connected as the screens expect.
void create_document_objects();

// Destroys everything start_up created, screens first.
void shut_down();

// The whole life of vellum: start-up, the main menu's loop and shutdown, then the console menu at
// `console_menu`, or nothing when its folder is missing and `when_missing` says to quit quietly.
// Returns main's exit status when the console menu is not started.
int run_program(const char* console_menu, util::MenuFolderMissing when_missing);
