#include "states/PercentChoice.h"

#include "core/Buttons.h"

namespace {

const int WHOLE = 100;
const int MOST = 100 * WHOLE;

}

PercentChoice::PercentChoice(int start)
    : hundredths(0)
{
    set(start);
}

void PercentChoice::set(int start)
{
    set_hundredths(start < 0 ? 0 : (start > 100 ? MOST : start * WHOLE));
}

void PercentChoice::set_hundredths(int start)
{
    hundredths = start < 0 ? 0 : (start > MOST ? MOST : start);
}

// A step up goes to the next whole per cent above, a step down to the next below, so that a choice
// that starts between two whole per cents reaches the nearest one first.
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
    const int below = (hundredths + WHOLE - 1) / WHOLE;
    const int above = hundredths / WHOLE;
    const int before = hundredths;
    set(step < 0 ? below + step : above + step);
    return hundredths != before;
}
