#pragma once

#include "states/ListScreen.h"

class BasicWidget;
class CheckBoxWidget;
class SliderWidget;

// Edits the layout options and leads to the font, language and skin choosers; SELECT saves.
class PreferencesState : public ListScreen {
public:
    // Room of each help line buffer, terminating zero included.
    static const int HELP_SIZE = 40;

    PreferencesState();

    void on_button_down(int button);
    void refresh();

    void fill_gui();
    void load();
    void ok(bool save);

    // The help line the screen shows now: whether the options hold unsaved changes.
    const char* get_help() const;
    const char* get_help_changed() const { return help_changed; }
    const char* get_help_saved() const { return help_saved; }

protected:
    // The screen's title, above the list.
    void draw_header(SDL_Surface* target);

private:
    char help_changed[HELP_SIZE];
    char help_saved[HELP_SIZE];
    CheckBoxWidget* justify_box;
    CheckBoxWidget* indent_box;
    CheckBoxWidget* status_box;
    SliderWidget* margin_slider;
    BasicWidget* font_entry;
    BasicWidget* lang_entry;
    BasicWidget* skin_entry;
};
