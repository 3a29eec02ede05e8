#include "states/ReaderState.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/InputSeam.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/History.h"
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "graphics/NameText.h"
#include "gui/GuiSkin.h"
#include "text/Text.h"

#include <cstdio>

const int ReaderState::STATUS_Y;
const int ReaderState::STATUS_HEIGHT;
const int ReaderState::SCREEN_WIDTH;
const int ReaderState::SCREEN_HEIGHT;
const int ReaderState::NAME_X;
const Uint32 ReaderState::FIRST_REPEAT_DELAY;
const Uint32 ReaderState::REPEAT_STEP;
const Uint32 ReaderState::SHORTEST_REPEAT_DELAY;

ReaderState::ReaderState()
    : last_step_time(0)
    , repeat_delay(0)
{
}

void ReaderState::think(bool first_pass)
{
    if (first_pass) {
        repeat_delay = 0;
        last_step_time = InputSeam::ticks();
        apply_status_setting();
        redraw();
    }

    Movement movement = held_movement();
    if (movement == MOVE_NONE) {
        repeat_delay = 0;
        return;
    }
    // Measured as elapsed time, so the pace survives the clock wrapping around.
    if (InputSeam::ticks() - last_step_time < repeat_delay)
        return;
    move(movement);
    redraw();
    last_step_time = InputSeam::ticks();
    if (repeat_delay == 0)
        repeat_delay = FIRST_REPEAT_DELAY;
    else
        repeat_delay -= REPEAT_STEP;
    if (repeat_delay < SHORTEST_REPEAT_DELAY)
        repeat_delay = SHORTEST_REPEAT_DELAY;
}

// While a movement button is held the loop must be back when the next step falls due.
Uint32 ReaderState::rest_limit() const
{
    if (held_movement() == MOVE_NONE)
        return NO_REST_LIMIT;
    const Uint32 elapsed = InputSeam::ticks() - last_step_time;
    return elapsed >= repeat_delay ? 0 : repeat_delay - elapsed;
}

// With several movement buttons held, the first of these wins.
ReaderState::Movement ReaderState::held_movement()
{
    if (InputSeam::pad_held(BUTTON_DOWN) || InputSeam::key_held(SDLK_DOWN))
        return MOVE_LINE_FORWARD;
    if (InputSeam::pad_held(BUTTON_UP) || InputSeam::key_held(SDLK_UP))
        return MOVE_LINE_BACK;
    if (InputSeam::pad_held(BUTTON_R) || InputSeam::pad_held(BUTTON_L) || InputSeam::pad_held(BUTTON_RIGHT)
        || InputSeam::key_held(SDLK_r))
        return MOVE_PAGE_FORWARD;
    if (InputSeam::pad_held(BUTTON_LEFT) || InputSeam::key_held(SDLK_l))
        return MOVE_PAGE_BACK;
    return MOVE_NONE;
}

void ReaderState::move(Movement movement)
{
    switch (movement) {
    case MOVE_LINE_FORWARD:
        shared::text->next_line();
        break;
    case MOVE_LINE_BACK:
        shared::text->prev_line();
        break;
    case MOVE_PAGE_FORWARD:
        shared::text->next_page();
        break;
    case MOVE_PAGE_BACK:
        shared::text->prev_page();
        break;
    case MOVE_NONE:
        break;
    }
}

void ReaderState::apply_status_setting()
{
    shared::text->set_viewport_height(shared::options->get_showstatus() ? STATUS_Y : SCREEN_HEIGHT);
}

void ReaderState::redraw()
{
    shared::text->render(shared::screen);
    // A book cut short while it is read leaves what was drawn of the page on the screen, and the
    // reader goes back to the file list, writing nothing.
    if (shared::text->book_lost()) {
        SDL_Flip(shared::screen);
        engine->change_to_state(STATE_SELECTOR);
        return;
    }
    if (shared::options->get_showstatus())
        draw_status_line();
    SDL_Flip(shared::screen);
}

// The bar takes the small font's background colour. The file's path is cut at its left when it is
// too long, so that the book's own name shows; the percentage is drawn last, so it stays readable
// where a long name runs under it.
void ReaderState::draw_status_line()
{
    BitmapFont* font = GuiSkin::get_small_font();
    SDL_Color colour = font->get_bg_color();
    SDL_Rect bar;
    bar.x = 0;
    bar.y = STATUS_Y;
    bar.w = SCREEN_WIDTH;
    bar.h = STATUS_HEIGHT;
    SDL_FillRect(shared::screen, &bar, SDL_MapRGB(shared::screen->format, colour.r, colour.g, colour.b));
    name_text::draw(*font, shared::text->get_filename(), shared::screen, NAME_X, STATUS_Y, SCREEN_WIDTH - NAME_X, true);
    char percent[64];
    std::snprintf(percent, sizeof percent, "%2.2f%%", shared::text->get_percent());
    font->draw_text(percent, shared::screen, 0, STATUS_Y, false, false);
}

void ReaderState::on_button_down(int button)
{
    if (button == BUTTON_START) {
        shared::history->add(shared::text->get_filename(), shared::text->get_percent());
        engine->change_to_state(STATE_MENU);
    } else if (button == BUTTON_X) {
        shared::options->set_showstatus(!shared::options->get_showstatus());
        apply_status_setting();
        redraw();
    }
}
