#pragma once

#include "states/ListScreen.h"

#include <vector>

class Widget;

// Shows an entry for each option of the options' table: check boxes and sliders edit their option
// in place, a name's entry leads to its chooser; SELECT saves.
class PreferencesState : public ListScreen {
public:
    // Room of each help line buffer, terminating zero included.
    static const int HELP_SIZE = 40;

    PreferencesState();

    void on_button_down(int button);
    void refresh();

    void fill_gui();

    // The help line the screen shows now: whether the options hold unsaved changes.
    const char* get_help() const;
    const char* get_help_changed() const { return help_changed; }
    const char* get_help_saved() const { return help_saved; }

protected:
    // The screen's title, above the list.
    void draw_header(SDL_Surface* target);

private:
    static Widget* entry_for(int option);

    char help_changed[HELP_SIZE];
    char help_saved[HELP_SIZE];
    // The option of each entry of the list, in list order.
    std::vector<int> entry_options;
};
