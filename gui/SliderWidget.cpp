#include "gui/SliderWidget.h"

#include "core/Buttons.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "graphics/Unicode.h"

#include <cstdio>

SliderWidget::SliderWidget(const std::string& label, int min, int max)
    : min(min)
    , max(max)
    , value(0)
    , label(label)
    , title_buffer()
    , options(NULL)
    , option(0)
{
    set_value(min);
    set_text2(util::utf8_to_unicode(Translation::get(TR_SLIDER_HINT)), true);
}

SliderWidget::SliderWidget(const std::string& label, Options* options, int option)
    : min(options->get_spec(option).min)
    , max(options->get_spec(option).max)
    , value(0)
    , label(label)
    , title_buffer()
    , options(options)
    , option(option)
{
    show(get_value());
    set_text2(util::utf8_to_unicode(Translation::get(TR_SLIDER_HINT)), true);
}

// Raised to the minimum first, then lowered to the maximum: an upside-down range gives its maximum.
int SliderWidget::clamped(int v) const
{
    if (v < min)
        v = min;
    if (v > max)
        v = max;
    return v;
}

void SliderWidget::set_value(int v)
{
    v = clamped(v);
    if (options)
        options->set_number(option, v);
    show(v);
}

int SliderWidget::get_value() const
{
    return options ? clamped(options->get_number(option)) : value;
}

void SliderWidget::inc_value(int delta) { set_value(get_value() + delta); }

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

// A bound slider's title is made again only when its option has changed since it was last shown.
int SliderWidget::draw(SDL_Surface* surface, int x, int y, int w, bool selected)
{
    if (get_value() != value)
        show(get_value());
    return BasicWidget::draw(surface, x, y, w, selected);
}

void SliderWidget::show(int v)
{
    value = v;
    // A title longer than the buffer is cut before the character that would cross its end.
    char number[16];
    std::snprintf(number, sizeof number, "%d", value);
    const std::string title = label + ": " + number;
    util::utf8_copy_whole_characters(title_buffer, sizeof title_buffer, title.c_str());
    set_text1(util::utf8_to_unicode(title_buffer), true);
}
