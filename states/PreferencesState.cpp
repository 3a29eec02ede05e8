#include "states/PreferencesState.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/Shared.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "graphics/Unicode.h"
#include "gui/BasicWidget.h"
#include "gui/CheckBoxWidget.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "gui/SliderWidget.h"

#include <string>

namespace {

unsigned short* labelled(int label_id, const std::string& value)
{
    std::string text = std::string(Translation::get(label_id)) + ": " + value;
    return util::utf8_to_unicode(text.c_str());
}

}

const int PreferencesState::HELP_SIZE;

PreferencesState::PreferencesState()
    : ListScreen(10, 80, 300, 132)
    , help_changed()
    , help_saved()
    , justify_box(NULL)
    , indent_box(NULL)
    , status_box(NULL)
    , margin_slider(NULL)
    , font_entry(NULL)
    , lang_entry(NULL)
    , skin_entry(NULL)
{
}

void PreferencesState::refresh()
{
    fill_gui();
    load();
}

void PreferencesState::fill_gui()
{
    int remembered = gui->get_selected();
    gui->clear();

    justify_box = new CheckBoxWidget(util::utf8_to_unicode(Translation::get(TR_PREFS_JUSTIFY)));
    indent_box = new CheckBoxWidget(util::utf8_to_unicode(Translation::get(TR_PREFS_INDENT)));
    status_box = new CheckBoxWidget(util::utf8_to_unicode(Translation::get(TR_PREFS_STATUS)));
    margin_slider = new SliderWidget(Translation::get(TR_PREFS_MARGIN), 0, 20);
    font_entry = new BasicWidget();
    lang_entry = new BasicWidget();
    skin_entry = new BasicWidget();
    font_entry->set_text2(util::utf8_to_unicode(Translation::get(TR_PREFS_CHOOSE_HINT)), true);
    lang_entry->set_text2(util::utf8_to_unicode(Translation::get(TR_PREFS_CHOOSE_HINT)), true);
    skin_entry->set_text2(util::utf8_to_unicode(Translation::get(TR_PREFS_CHOOSE_HINT)), true);

    gui->add_widget(justify_box);
    gui->add_widget(indent_box);
    gui->add_widget(status_box);
    gui->add_widget(margin_slider);
    gui->add_widget(font_entry);
    gui->add_widget(lang_entry);
    gui->add_widget(skin_entry);

    load();
    // The first visit keeps the first check box; later visits come back to the entry that was left.
    gui->set_selected(remembered);

    util::utf8_copy_whole_characters(help_changed, sizeof help_changed, Translation::get(TR_PREFS_HELP_CHANGED));
    util::utf8_copy_whole_characters(help_saved, sizeof help_saved, Translation::get(TR_PREFS_HELP_SAVED));
}

void PreferencesState::load()
{
    Options* options = shared::options;
    justify_box->set_checked(options->get_justify());
    indent_box->set_checked(options->get_indent());
    margin_slider->set_value(options->get_margin());
    status_box->set_checked(options->get_showstatus());

    font_entry->set_text1(labelled(TR_PREFS_FONT, options->get_font()), true);
    lang_entry->set_text1(labelled(TR_PREFS_LANGUAGE, options->get_lang()), true);
    skin_entry->set_text1(labelled(TR_PREFS_SKIN, options->get_skin()), true);
}

void PreferencesState::ok(bool save)
{
    Options* options = shared::options;
    options->set_justify(justify_box->is_checked());
    options->set_indent(indent_box->is_checked());
    options->set_margin(margin_slider->get_value());
    options->set_showstatus(status_box->is_checked());
    if (save)
        options->save();
}

const char* PreferencesState::get_help() const
{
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
        ok(false);
        engine->change_to_state(STATE_MENU);
        return;
    }
    if (button == BUTTON_SELECT) {
        ok(true);
        redraw();
        return;
    }

    gui->on_button_down(button);
    if (button == BUTTON_B) {
        const Widget* selected = gui->get_selected_widget();
        if (selected == font_entry)
            engine->change_to_state(STATE_CHOOSE_FONT);
        else if (selected == lang_entry)
            engine->change_to_state(STATE_CHOOSE_LANG);
        else if (selected == skin_entry)
            engine->change_to_state(STATE_CHOOSE_SKIN);
    }
    ok(false);
    redraw();
}
