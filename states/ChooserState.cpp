/*
 * Rebuilds the chooser list on each refresh and routes buttons: the list acts on each button
 * first, then X, A and B act.
 */
#include "states/ChooserState.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/StateIds.h"
#include "data/Translation.h"
#include "gui/Gui.h"

ChooserState::ChooserState(bool redraw_again_on_a)
    : ListScreen(10, 80, 300, 130)
    , redraw_again_on_a(redraw_again_on_a)
{
}

void ChooserState::refresh()
{
    gui->clear();
    rescan();
    help = Translation::get(TR_CHOOSER_HELP);
}

void ChooserState::on_button_down(int button)
{
    // The list and screen are updated before any switch of state.
    gui->on_button_down(button);
    redraw();
    switch (button) {
    case BUTTON_X:
        engine->change_to_state(STATE_PREFERENCES);
        break;
    case BUTTON_A:
        if (redraw_again_on_a)
            redraw();
        break;
    case BUTTON_B:
        // With nothing selected, as in an empty list, B is ignored and the screen stays.
        if (gui->get_selected() < 0)
            break;
        apply(gui->get_selected_widget());
        engine->change_to_state(STATE_PREFERENCES);
        break;
    default:
        break;
    }
}
