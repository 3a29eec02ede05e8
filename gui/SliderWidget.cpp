#include "gui/SliderWidget.h"

#include "core/Buttons.h"
#include "data/Translation.h"
#include "graphics/Unicode.h"

#include <cstdio>
#include <cstring>

namespace {
// Drops a UTF-8 sequence left incomplete at the end of a cut text, so no stray character shows.
void trim_cut_sequence(char* text)
{
    size_t length = std::strlen(text);
    size_t start = length;
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
        start--;
    if (start == 0)
        return;
    const unsigned char lead = static_cast<unsigned char>(text[start - 1]);
    size_t needed = 1;
    if (lead >= 0xF0)
        needed = 4;
    else if (lead >= 0xE0)
        needed = 3;
    else if (lead >= 0xC0)
        needed = 2;
    if (length - (start - 1) < needed)
        text[start - 1] = '\0';
}
}

SliderWidget::SliderWidget(const std::string& label, int min, int max)
    : min(min)
    , max(max)
    , label(label)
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
    // A title longer than the buffer is cut at the buffer's end.
    const int written = std::snprintf(title_buffer, sizeof(title_buffer), "%s: %d", label.c_str(), value);
    if (written >= static_cast<int>(sizeof(title_buffer)))
        trim_cut_sequence(title_buffer);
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
