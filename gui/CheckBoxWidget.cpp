#include "gui/CheckBoxWidget.h"

#include "core/Buttons.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "graphics/Unicode.h"
#include "gui/GuiSkin.h"

// Made at program start, before any language is loaded, and fetched again on every language change.
// Translation::get needs no initialised strings while no language is loaded, so the order in which
// the two files are initialised does not matter.
unsigned short* CheckBoxWidget::hint_on = util::utf8_to_unicode(Translation::get(TR_CHECKBOX_HINT_ON));
unsigned short* CheckBoxWidget::hint_off = util::utf8_to_unicode(Translation::get(TR_CHECKBOX_HINT_OFF));

CheckBoxWidget::CheckBoxWidget(unsigned short* title)
    : checked(false)
    , options(NULL)
    , option(0)
{
    set_text1(title, true);
    show(false);
}

CheckBoxWidget::CheckBoxWidget(unsigned short* title, Options* options, int option)
    : checked(false)
    , options(options)
    , option(option)
{
    set_text1(title, true);
    show(is_checked());
}

void CheckBoxWidget::set_checked(bool value)
{
    if (options)
        options->set_number(option, value ? 1 : 0);
    show(value);
}

bool CheckBoxWidget::is_checked() const
{
    return options ? options->get_number(option) != 0 : checked;
}

bool CheckBoxWidget::on_button_down(int button)
{
    if (button != BUTTON_B)
        return false;
    set_checked(!is_checked());
    return true;
}

// Taken afresh at every drawing, so a bound box follows its option and the hint the current language.
int CheckBoxWidget::draw(SDL_Surface* surface, int x, int y, int w, bool selected)
{
    show(is_checked());
    return BasicWidget::draw(surface, x, y, w, selected);
}

void CheckBoxWidget::show(bool value)
{
    checked = value;
    set_text2(checked ? hint_on : hint_off, false);
    set_icon(checked ? GuiSkin::get_check_on() : GuiSkin::get_check_off(), false);
}

void CheckBoxWidget::refresh_lang()
{
    release_lang();
    hint_on = util::utf8_to_unicode(Translation::get(TR_CHECKBOX_HINT_ON));
    hint_off = util::utf8_to_unicode(Translation::get(TR_CHECKBOX_HINT_OFF));
}

void CheckBoxWidget::release_lang()
{
    delete[] hint_on;
    delete[] hint_off;
    hint_on = NULL;
    hint_off = NULL;
}
