#pragma once

#include "states/ListScreen.h"

// The main menu: leads to the file selector, the history and the preferences, and ends the program.
class MenuState : public ListScreen {
public:
    MenuState();

    void on_button_down(int button);
    void refresh();

    // One line of the menu: the text it shows and where B on it leads.
    struct Entry {
        int text; // a translation id, or NO_TEXT for a blank line, which cannot be selected
        int target; // a screen id, or EXIT, or NO_TARGET for a blank line
    };
    static const int NO_TEXT = -1;
    static const int NO_TARGET = -1;
    static const int EXIT = -2;

    // The lines, top to bottom; the blank line keeps the exit apart.
    static const Entry ENTRIES[];
    static const int ENTRY_COUNT;
};
