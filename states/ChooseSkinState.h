#pragma once

#include "data/OptionTable.h"
#include "states/ChooserState.h"

// Lists the interface skins, the folders of "skins"; B switches the interface to the selected one.
class ChooseSkinState : public ChooserState {
public:
    ChooseSkinState() : ChooserState(OPTION_SKIN, true) { }

protected:
    std::vector<std::string> item_names();
    Widget* make_entry(const std::string& name, bool in_use);
    void apply(Widget* selected);
};
