#pragma once

#include "data/OptionTable.h"
#include "states/ChooserState.h"

// Lists the interface languages of the folder "lang"; B switches every interface text to the selected one.
class ChooseLangState : public ChooserState {
public:
    ChooseLangState() : ChooserState(OPTION_LANG, false) { }

protected:
    std::vector<std::string> item_names();
    Widget* make_entry(const std::string& name, bool in_use);
    void apply(Widget* selected);
};
