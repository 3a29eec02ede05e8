#include "states/PercentChoice.h"

#include "core/Buttons.h"

PercentChoice::PercentChoice(int start)
    : value(0)
{
    set(start);
}

void PercentChoice::set(int start)
{
    value = start < 0 ? 0 : (start > 100 ? 100 : start);
}

bool PercentChoice::on_button(int button)
{
    int step;
    switch (button) {
    case BUTTON_LEFT: step = -1; break;
    case BUTTON_RIGHT: step = 1; break;
    case BUTTON_L: step = -10; break;
    case BUTTON_R: step = 10; break;
    default: return false;
    }
    const int before = value;
    set(value + step);
    return value != before;
}
