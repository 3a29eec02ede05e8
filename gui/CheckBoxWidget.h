#pragma once

#include "gui/BasicWidget.h"

class Options;

// An option that is on or off, toggled with B and shown with the skin's check marks. It keeps its
// own value, or edits a flag of the options in place.
class CheckBoxWidget : public BasicWidget {
public:
    explicit CheckBoxWidget(unsigned short* title);
    // Bound to the flag `option` of `options`: shows it whenever drawn and changes it on B.
    CheckBoxWidget(unsigned short* title, Options* options, int option);

    void set_checked(bool value);
    bool is_checked() const;
    bool on_button_down(int button);
    bool on_button_up(int) { return false; }
    int draw(SDL_Surface* surface, int x, int y, int w, bool selected);

    // Fetches the two shared hints again from the current language.
    static void refresh_lang();
    // Frees the shared hints (at the end of the run, so nothing is left allocated).
    static void release_lang();

private:
    void show(bool value);

    bool checked;
    Options* options;
    int option;
    static unsigned short* hint_on;
    static unsigned short* hint_off;
};
