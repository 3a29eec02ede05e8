#pragma once

#include "states/ChooserState.h"

// Lists the interface skins, the folders of "skins"; B switches the interface to the selected one.
class ChooseSkinState : public ChooserState {
public:
    ChooseSkinState() : ChooserState(true) { }

protected:
    void rescan();
    void apply(Widget* selected);
};
