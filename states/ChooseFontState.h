#pragma once

#include "states/ChooserState.h"

// Lists the document fonts of the folder "fonts"; B makes the selected one the document font.
class ChooseFontState : public ChooserState {
public:
    ChooseFontState() : ChooserState(true) { }

protected:
    void rescan();
    void apply(Widget* selected);
};
