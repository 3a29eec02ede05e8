#include "gui/SliderWidget.h"

#include "core/Buttons.h"
#include "data/Translation.h"
#include "graphics/Unicode.h"

#include <cstdio>

SliderWidget::SliderWidget(const std::string& label, int min, int max)
    : min(min)
    , max(max)
    , value(0)
    , label(label)
    , title_buffer()
{
    set_value(min);
    set_text2(util::utf8_to_unicode(Translation::get(TR_SLIDER_HINT)), true);
}

void SliderWidget::set_value(int v)
{
    value = v;
    if (value < min)
        value = min;
    if (value > max)
        value = max;
    // A title longer than the buffer is cut before the character that would cross its end.
    char number[16];
    std::snprintf(number, sizeof number, "%d", value);
    const std::string title = label + ": " + number;
    util::utf8_copy_whole_characters(title_buffer, sizeof title_buffer, title.c_str());
    set_text1(util::utf8_to_unicode(title_buffer), true);
}

void SliderWidget::inc_value(int delta) { set_value(value + delta); }

bool SliderWidget::on_button_down(int button)
{
    if (button == BUTTON_R) {
        inc_value(1);
        return true;
    }
    if (button == BUTTON_L) {
        inc_value(-1);
        return true;
    }
    return false;
}
