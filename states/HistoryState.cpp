#include "states/HistoryState.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/History.h"
#include "data/Translation.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "gui/HistoryWidget.h"
#include "gui/SeparatorWidget.h"
#include "gui/TextWidget.h"
#include "states/ChosenEncoding.h"
#include "states/FoundEncoding.h"
#include "states/Saying.h"
#include "text/Text.h"

namespace {
// The title and the gap stand before the first file.
const int FIRST_FILE_INDEX = 2;
}

HistoryState::HistoryState()
    : ListScreen(10, 50, 300, 180)
{
}

void HistoryState::on_init()
{
    ListScreen::on_init();
    gui->set_paging(true);
}

bool HistoryState::shows_text_icon(const std::string& name)
{
    return name.size() >= 5 && name.compare(name.size() - 4, 4, ".txt") == 0;
}

void HistoryState::refresh()
{
    help = Translation::get(TR_HISTORY_HELP);
    gui->clear();
    paths.clear();
    gui->add_widget(new TextWidget(Translation::get(TR_MENU_HISTORY), false, true, false));
    gui->add_widget(new SeparatorWidget(10));

    // What the reader stored when it was left is on the card; read it again.
    shared::history->load();
    for (int i = shared::history->get_item_count() - 1; i >= 0; i--) {
        std::string path = shared::history->get_item_filename(i);
        std::string::size_type slash = path.rfind('/');
        std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        Bitmap* icon = shows_text_icon(name) ? GuiSkin::get_icon_text() : GuiSkin::get_icon_binary();
        HistoryWidget* entry = new HistoryWidget(folder, name, icon, shared::history->get_item_percent(i));
        chosen_encoding::apply(entry, path);
        gui->add_widget(entry);
        paths.push_back(path);
    }
    found_encoding::find_for_selected(gui, FIRST_FILE_INDEX);
}

void HistoryState::on_button_down(int button)
{
    gui->on_button_down(button);
    found_encoding::find_for_selected(gui, FIRST_FILE_INDEX);
    // B on a book changes nothing in the list and the loading screen covers it at once.
    if (button != BUTTON_B || gui->get_selected() < FIRST_FILE_INDEX)
        redraw();
    if (button == BUTTON_START) {
        engine->change_to_state(STATE_MENU);
    } else if (button == BUTTON_A && gui->get_selected() >= FIRST_FILE_INDEX) {
        const HistoryWidget* entry = static_cast<const HistoryWidget*>(gui->get_selected_widget());
        if (!chosen_encoding::remember(paths[gui->get_selected() - FIRST_FILE_INDEX], entry->get_encoding())) {
            Saying::say(TR_SETTINGS_NOT_SAVED);
            redraw();
        }
    } else if (button == BUTTON_B) {
        int selected = gui->get_selected();
        if (selected < FIRST_FILE_INDEX)
            return;
        const HistoryWidget* entry = static_cast<const HistoryWidget*>(gui->get_selected_widget());
        // The stored path itself: it is the entry's folder, "/" and name again whenever the path
        // holds a "/", and stays right for a hand-written path that holds none.
        shared::text->set_file(paths[selected - FIRST_FILE_INDEX], entry->get_encoding());
        engine->change_to_state(STATE_LOADING);
    }
}
