#pragma once

#include "states/ListScreen.h"

#include <string>
#include <vector>

class Widget;

// What the font, language and skin choosers share: a list of the items of one folder, rebuilt on
// every visit, in the folder's order or sorted, opening on the item in use, which is marked; X goes
// back to the preferences unchanged, B stores and applies the selected item and goes back.
class ChooserState : public ListScreen {
public:
    void on_init();
    void on_button_down(int button);
    void refresh();

protected:
    // `option`: the name option the chooser sets. `redraw_again_on_a`: the screen draws itself once
    // more after A (the font chooser shows a sample that the entry has just made).
    ChooserState(int option, bool redraw_again_on_a);

    // The names of the items of the chooser's folder, in the order the folder lists them.
    virtual std::vector<std::string> item_names() = 0;
    // A new entry for an item; `in_use` when it is the item the options name.
    virtual Widget* make_entry(const std::string& name, bool in_use) = 0;
    // Stores the item of the selected entry in the options and puts it to use at once.
    virtual void apply(Widget* selected) = 0;

private:
    int option;
    bool redraw_again_on_a;
};
