#include "gui/CheckBoxWidget.h"

#include "core/Buttons.h"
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
{
    set_text1(title, true);
    set_checked(false);
}

void CheckBoxWidget::set_checked(bool value)
{
    checked = value;
    set_text2(checked ? hint_on : hint_off, false);
    set_icon(checked ? GuiSkin::get_check_on() : GuiSkin::get_check_off(), false);
}

bool CheckBoxWidget::on_button_down(int button)
{
    if (button != BUTTON_B)
        return false;
    set_checked(!checked);
    return true;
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
