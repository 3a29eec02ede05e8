#include "states/MenuState.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/StateIds.h"
#include "data/Translation.h"
#include "gui/Gui.h"
#include "gui/TextWidget.h"

const int MenuState::NO_TEXT;
const int MenuState::NO_TARGET;
const int MenuState::EXIT;

const MenuState::Entry MenuState::ENTRIES[] = {
    { TR_MENU_OPEN, STATE_SELECTOR },
    { TR_MENU_HISTORY, STATE_HISTORY },
    { TR_MENU_PREFERENCES, STATE_PREFERENCES },
    { NO_TEXT, NO_TARGET },
    { TR_MENU_EXIT, EXIT },
};
const int MenuState::ENTRY_COUNT = static_cast<int>(sizeof ENTRIES / sizeof ENTRIES[0]);

namespace {
// The blank line's text; entries that do not own their text only point at it.
char blank_text[] = "";
}

MenuState::MenuState()
    : ListScreen(10, 100, 300, 120)
{
}

// Rebuilt on every visit, so a language chosen meanwhile shows at once and the first entry is selected.
void MenuState::refresh()
{
    gui->clear();
    for (int i = 0; i < ENTRY_COUNT; i++) {
        if (ENTRIES[i].text == NO_TEXT)
            gui->add_widget(new TextWidget(blank_text, false, false, false));
        else
            gui->add_widget(new TextWidget(Translation::get(ENTRIES[i].text), true, true, false));
    }
    help = Translation::get(TR_MENU_HELP);
}

void MenuState::on_button_down(int button)
{
    gui->on_button_down(button);
    redraw();
    const int selected = gui->get_selected();
    if (button != BUTTON_B || selected < 0 || selected >= ENTRY_COUNT)
        return;
    const int target = ENTRIES[selected].target;
    if (target == EXIT)
        engine->stop();
    else if (target != NO_TARGET)
        engine->change_to_state(target);
}
