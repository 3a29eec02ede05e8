#pragma once

#include "data/OptionTable.h"
#include "states/ChooserState.h"

// Lists the document fonts of the folder "fonts"; B makes the selected one the document font.
class ChooseFontState : public ChooserState {
public:
    ChooseFontState() : ChooserState(OPTION_FONT, true) { }

protected:
    std::vector<std::string> item_names();
    Widget* make_entry(const std::string& name, bool in_use);
    void apply(Widget* selected);
};
