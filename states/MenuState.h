#pragma once

#include "core/AppState.h"

class Gui;

// The main menu: leads to the file selector, the history and the preferences, and ends the program.
class MenuState : public AppState {
public:
    MenuState() = default;
    ~MenuState() override;
    MenuState(const MenuState&) = delete;
    MenuState& operator=(const MenuState&) = delete;

    void on_init() override;
    void on_button_down(int button) override;
    void on_button_up(int) override { }
    void think(bool first_pass) override;

    void redraw();

    const Gui* get_gui() const { return gui; }
    const char* get_help() const { return help; }

    // The list's entries, top to bottom; the blank line keeps the exit apart.
    enum Entry {
        ENTRY_OPEN = 0,
        ENTRY_HISTORY = 1,
        ENTRY_PREFERENCES = 2,
        ENTRY_BLANK = 3,
        ENTRY_EXIT = 4,
    };

private:
    void rebuild();

    Gui* gui { nullptr };
    const char* help { nullptr };
};
