#include "states/MenuState.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "data/Translation.h"
#include "gui/Gui.h"
#include "gui/TextWidget.h"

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
    gui->add_widget(new TextWidget(Translation::get(TR_MENU_OPEN), true, true, false));
    gui->add_widget(new TextWidget(Translation::get(TR_MENU_HISTORY), true, true, false));
    gui->add_widget(new TextWidget(Translation::get(TR_MENU_PREFERENCES), true, true, false));
    gui->add_widget(new TextWidget(blank_text, false, false, false));
    gui->add_widget(new TextWidget(Translation::get(TR_MENU_EXIT), true, true, false));
    help = Translation::get(TR_MENU_HELP);
}

void MenuState::on_button_down(int button)
{
    gui->on_button_down(button);
    redraw();
    if (button != BUTTON_B)
        return;
    switch (gui->get_selected()) {
    case ENTRY_OPEN:
        engine->change_to_state(STATE_SELECTOR);
        break;
    case ENTRY_HISTORY:
        engine->change_to_state(STATE_HISTORY);
        break;
    case ENTRY_PREFERENCES:
        engine->change_to_state(STATE_PREFERENCES);
        break;
    case ENTRY_EXIT:
        engine->stop();
        break;
    default:
        break;
    }
}
