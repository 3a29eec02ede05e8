#pragma once

#include "states/ListScreen.h"

class Widget;

// What the font, language and skin choosers share: a list of the items of one folder, rebuilt on
// every visit; X goes back to the preferences unchanged, B stores and applies the selected item and
// goes back.
class ChooserState : public ListScreen {
public:
    void on_button_down(int button);
    void refresh();

protected:
    // `redraw_again_on_a`: the screen draws itself once more after A (the font chooser shows a
    // sample that the entry has just made).
    explicit ChooserState(bool redraw_again_on_a);

    // Adds an entry for each item of the chooser's folder to the emptied list.
    virtual void rescan() = 0;
    // Stores the item of the selected entry in the options and puts it to use at once.
    virtual void apply(Widget* selected) = 0;

private:
    bool redraw_again_on_a;
};
