#pragma once

#include "states/ListScreen.h"

// The main menu: leads to the file selector, the history and the preferences, and ends the program.
class MenuState : public ListScreen {
public:
    MenuState();

    void on_button_down(int button);
    void refresh();

    // The list's entries, top to bottom; the blank line keeps the exit apart.
    enum Entry {
        ENTRY_OPEN = 0,
        ENTRY_HISTORY = 1,
        ENTRY_PREFERENCES = 2,
        ENTRY_BLANK = 3,
        ENTRY_EXIT = 4
    };
};
