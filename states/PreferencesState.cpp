/*
 * Builds the preferences list from the options' table, one widget per option that has a label, and
 * keeps a vector alongside that maps each list row back to its option index, so that B on a row
 * can find that option's chooser screen. refresh rebuilds the list on every visit and keeps the
 * selected row. START leaves for the main menu, and SELECT saves the options and reports a failure
 * through a saying. The help line picks one of two translated texts, copied into fixed buffers, by
 * whether the options hold unsaved changes.
 */
#include "states/PreferencesState.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "graphics/Unicode.h"
#include "gui/BasicWidget.h"
#include "gui/CheckBoxWidget.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "gui/SliderWidget.h"
#include "states/Saying.h"

#include <string>

const int PreferencesState::HELP_SIZE;

// The list area is 300 by 132 pixels at (10, 80); both help buffers start zero-filled, so each is
// a terminated string before fill_gui first runs.
PreferencesState::PreferencesState()
    : ListScreen(10, 80, 300, 132)
    , help_changed()
    , help_saved()
{
}

void PreferencesState::refresh()
{
    fill_gui();
}

// A name's entry shows the name as it is now: the list is made again on every visit, and only the
// name's chooser, another screen, changes it.
Widget* PreferencesState::entry_for(int option)
{
    Options* options = shared::options;
    const OptionInfo& info = options->get_info(option);
    const char* label = Translation::get(info.label);
    // Check boxes and sliders are given the options object and the option's index, so they edit
    // the option themselves; any other kind becomes a text entry reading "label: current name"
    // over a hint line.
    if (info.kind == OPTION_FLAG)
        return new CheckBoxWidget(util::utf8_to_unicode(label), options, option);
    if (info.kind == OPTION_NUMBER)
        return new SliderWidget(label, options, option);
    BasicWidget* entry = new BasicWidget();
    entry->set_text1(util::utf8_to_unicode((std::string(label) + ": " + options->get_name(option)).c_str()), true);
    entry->set_text2(util::utf8_to_unicode(Translation::get(TR_PREFS_CHOOSE_HINT)), true);
    return entry;
}

void PreferencesState::fill_gui()
{
    // Read before the list is cleared, so that the rebuilt list can select the same row again.
    int remembered = gui->get_selected();
    gui->clear();
    entry_options.clear();
    for (int option = 0; option < shared::options->get_table().count; option++) {
        // Options labelled NO_ENTRY get no row, so row i belongs to entry_options[i], not to
        // option i.
        if (shared::options->get_info(option).label == NO_ENTRY)
            continue;
        gui->add_widget(entry_for(option));
        entry_options.push_back(option);
    }
    // The first visit keeps the first entry; later visits come back to the entry that was left.
    gui->set_selected(remembered);

    // Copied again on every fill into the HELP_SIZE buffers.
    util::utf8_copy_whole_characters(help_changed, sizeof help_changed, Translation::get(TR_PREFS_HELP_CHANGED));
    util::utf8_copy_whole_characters(help_saved, sizeof help_saved, Translation::get(TR_PREFS_HELP_SAVED));
}

const char* PreferencesState::get_help() const
{
    // Chosen on each call, so the help line follows a save without the list being rebuilt.
    return shared::options->has_changed() ? help_changed : help_saved;
}

// The title goes through the one-byte-per-character path of the big font.
void PreferencesState::draw_header(SDL_Surface* target)
{
    GuiSkin::get_big_font()->draw_text(Translation::get(TR_MENU_PREFERENCES), target, 160, 52, true, false);
}

void PreferencesState::on_button_down(int button)
{
    if (button == BUTTON_START) {
        engine->change_to_state(STATE_MENU);
        return;
    }
    if (button == BUTTON_SELECT) {
        // The redraw lets the help line switch from the unsaved text to the saved one.
        if (!shared::options->save())
            Saying::say(TR_SETTINGS_NOT_SAVED);
        redraw();
        return;
    }

    // The list sees the button first, so a move of the selection happens before B is looked at;
    // selected is negative when the list has no rows.
    gui->on_button_down(button);
    const int selected = gui->get_selected();
    if (button == BUTTON_B && selected >= 0) {
        const int chooser = shared::options->get_info(entry_options[selected]).chooser;
        if (chooser != NO_CHOOSER)
            engine->change_to_state(chooser);
    }
    redraw();
}
