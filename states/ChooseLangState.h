#pragma once

#include "states/ChooserState.h"

// Lists the interface languages of the folder "lang"; B switches every interface text to the selected one.
class ChooseLangState : public ChooserState {
public:
    ChooseLangState() : ChooserState(false) { }

protected:
    void rescan();
    void apply(Widget* selected);
};
