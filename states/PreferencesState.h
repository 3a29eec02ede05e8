#pragma once

#include "core/AppState.h"

class Gui;
class BasicWidget;
class CheckBoxWidget;
class SliderWidget;

// Edits the layout options and leads to the font, language and skin choosers; SELECT saves.
class PreferencesState : public AppState {
public:
    // Room of each help line buffer, terminating zero included.
    static constexpr int HELP_SIZE = 40;

    PreferencesState() = default;
    ~PreferencesState() override;
    PreferencesState(const PreferencesState&) = delete;
    PreferencesState& operator=(const PreferencesState&) = delete;

    void on_init() override;
    void on_button_down(int button) override;
    void on_button_up(int) override { }
    void think(bool first_pass) override;

    void fill_gui();
    void load();
    void ok(bool save);
    void redraw();

    const Gui* get_gui() const { return gui; }
    // The help line the screen shows now: whether the options hold unsaved changes.
    const char* get_help() const;
    const char* get_help_changed() const { return help_changed; }
    const char* get_help_saved() const { return help_saved; }

private:
    Gui* gui { nullptr };
    char help_changed[HELP_SIZE] { };
    char help_saved[HELP_SIZE] { };
    CheckBoxWidget* justify_box { nullptr };
    CheckBoxWidget* indent_box { nullptr };
    CheckBoxWidget* status_box { nullptr };
    SliderWidget* margin_slider { nullptr };
    BasicWidget* font_entry { nullptr };
    BasicWidget* lang_entry { nullptr };
    BasicWidget* skin_entry { nullptr };
};
