#include "states/ChooserState.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "gui/Gui.h"
#include "states/NameOrder.h"

ChooserState::ChooserState(int option, bool redraw_again_on_a)
    : ListScreen(10, 80, 300, 130)
    , option(option)
    , redraw_again_on_a(redraw_again_on_a)
{
}

void ChooserState::on_init()
{
    ListScreen::on_init();
    gui->set_paging(true);
}

void ChooserState::refresh()
{
    gui->clear();
    std::vector<std::string> names = item_names();
    if (shared::options->get_sort_lists())
        name_order::sort_names(&names);
    const std::string in_use = shared::options->get_name(option);
    int in_use_index = -1;
    for (size_t k = 0; k < names.size(); k++) {
        const bool is_in_use = in_use_index < 0 && names[k] == in_use;
        if (is_in_use)
            in_use_index = static_cast<int>(k);
        gui->add_widget(make_entry(names[k], is_in_use));
    }
    // Without the item in use in the folder, the first entry stays selected.
    gui->set_selected(in_use_index);
    help = Translation::get(TR_CHOOSER_HELP);
}

void ChooserState::on_button_down(int button)
{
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
        if (gui->get_selected() < 0)
            break;
        apply(gui->get_selected_widget());
        engine->change_to_state(STATE_PREFERENCES);
        break;
    default:
        break;
    }
}
