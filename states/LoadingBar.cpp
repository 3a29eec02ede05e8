/*
 * Times a progress bar under a loading message: start sets the clock, update decides from each
 * progress report whether the bar's width changes, and draw paints that width.
 */
#include "states/LoadingBar.h"

#include "core/InputSeam.h"
#include "graphics/BitmapFont.h"
#include "gui/GuiSkin.h"

const Uint32 LoadingBar::SHOW_AFTER_MS;
const Uint32 LoadingBar::CHANGE_EVERY_MS;
const int LoadingBar::LEFT;
const int LoadingBar::FULL_WIDTH;
const int LoadingBar::HEIGHT;

LoadingBar::LoadingBar()
    : started(0)
    , changed(0)
    , width(-1)
{
}

void LoadingBar::start()
{
    started = InputSeam::ticks();
    changed = started;
    width = -1;
}

bool LoadingBar::update(size_t done, size_t total)
{
    const Uint32 now = InputSeam::ticks();
    // Nothing shows during the first SHOW_AFTER_MS, and a total of zero is turned away here before
    // the division below.
    if (now - started < SHOW_AFTER_MS || total == 0)
        return false;
    const bool finished = done >= total;
    // The last report always gets through, so the bar ends full.
    if (shown() && !finished && now - changed < CHANGE_EVERY_MS)
        return false;
    // The product is taken in 64 bits so that large byte counts do not overflow; half done gives
    // FULL_WIDTH / 2.
    const int wanted = finished ? FULL_WIDTH : static_cast<int>(static_cast<unsigned long long>(done) * FULL_WIDTH / total);
    if (wanted == width)
        return false;
    width = wanted;
    changed = now;
    return true;
}

int LoadingBar::top(int message_y)
{
    const BitmapFont* font = GuiSkin::get_small_font();
    const int half_height = font ? (font->get_height() + 1) / 2 : 0;
    // A font 9 pixels high puts the bar 5 + 6 = 11 pixels below the message line.
    return message_y + half_height + 6;
}

void LoadingBar::draw(SDL_Surface* target, int message_y) const
{
    if (width > 0)
        GuiSkin::draw_selection(target, LEFT, top(message_y), width, HEIGHT);
}
