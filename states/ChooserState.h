#pragma once

#include "core/AppState.h"

class Gui;
class Widget;

// What the font, language and skin choosers share: a list of the items of one folder, rebuilt on
// every visit; X goes back to the preferences unchanged, B stores and applies the selected item and
// goes back.
class ChooserState : public AppState {
public:
    ~ChooserState() override;
    ChooserState(const ChooserState&) = delete;
    ChooserState& operator=(const ChooserState&) = delete;

    void on_init() override;
    void on_button_down(int button) override;
    void on_button_up(int) override { }
    void think(bool first_pass) override;

    const Gui* get_gui() const { return gui; }
    const char* get_help() const { return help; }

protected:
    // `redraw_again_on_a`: the screen draws itself once more after A (the font chooser shows a
    // sample that the entry has just made).
    explicit ChooserState(bool redraw_again_on_a);

    // Rebuilds the list from the chooser's folder.
    virtual void rescan() = 0;
    // Stores the item of the selected entry in the options and puts it to use at once.
    virtual void apply(Widget* selected) = 0;
    void redraw();

    Gui* gui { nullptr };
    const char* help { nullptr };

private:
    bool redraw_again_on_a;
};
