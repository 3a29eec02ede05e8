#pragma once

#include "gui/BasicWidget.h"

// An option that is on or off, toggled with B and shown with the skin's check marks.
class CheckBoxWidget : public BasicWidget {
public:
    explicit CheckBoxWidget(unsigned short* title);

    void set_checked(bool value);
    bool is_checked() const { return checked; }
    bool on_button_down(int button);
    bool on_button_up(int) { return false; }

    // Fetches the two shared hints again from the current language.
    static void refresh_lang();
    // Frees the shared hints (at the end of the run, so nothing is left allocated).
    static void release_lang();

private:
    bool checked;
    static unsigned short* hint_on;
    static unsigned short* hint_off;
};
