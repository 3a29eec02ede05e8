#include "states/ReaderState.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/InputSeam.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "core/WindowTitle.h"
#include "data/Bookmarks.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "graphics/NameText.h"
#include "gui/GuiSkin.h"
#include "states/LayoutSlices.h"
#include "states/LoadingState.h"
#include "states/PlaceKeeper.h"
#include "states/Saying.h"
#include "states/SearchSession.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <cstdio>
#include <string>

const int ReaderState::STATUS_Y;
const int ReaderState::STATUS_HEIGHT;
const int ReaderState::SCREEN_WIDTH;
const int ReaderState::SCREEN_HEIGHT;
const int ReaderState::NAME_X;
const Uint32 ReaderState::FIRST_REPEAT_DELAY;
const Uint32 ReaderState::REPEAT_STEP;
const Uint32 ReaderState::SHORTEST_REPEAT_DELAY;

namespace {

int position()
{
    return shared::plain_text_renderer->get_position();
}

}

ReaderState::ReaderState()
    : repeat_delay(0)
    , turn(option_table::info(OPTION_TURN_SECONDS).min, option_table::info(OPTION_TURN_SECONDS).max,
          option_table::info(OPTION_TURN_SECONDS).default_number)
    , menu_opened_at(-1)
{
}

void ReaderState::think(bool first_pass)
{
    if (first_pass) {
        repeat_delay = 0;
        since_last_step.restart(InputSeam::ticks());
        if (menu_opened_at >= 0)
            note_move(menu_opened_at, InputSeam::ticks());
        menu_opened_at = -1;
        turn.stop();
        turn.set_interval(shared::options->get_turn_seconds());
        apply_page_height();
        redraw();
    }
    if (Saying::ended() || layout_slices::run())
        redraw();
    step_held_movement();
    turn_page_when_due();
    if (PlaceKeeper::keep_when_due())
        redraw();
}

void ReaderState::step_held_movement()
{
    Movement movement = held_movement();
    if (movement == MOVE_NONE) {
        repeat_delay = 0;
        return;
    }
    if (turn.is_running())
        stop_turning();
    if (since_last_step.elapsed(InputSeam::ticks()) < repeat_delay)
        return;
    const int before = position();
    const bool unmarked = unmark();
    move(movement);
    note_move(before, InputSeam::ticks());
    if (unmarked)
        redraw();
    else
        redraw_after(movement);
    since_last_step.restart(InputSeam::ticks());
    if (repeat_delay == 0)
        repeat_delay = FIRST_REPEAT_DELAY;
    else
        repeat_delay -= REPEAT_STEP;
    if (repeat_delay < SHORTEST_REPEAT_DELAY)
        repeat_delay = SHORTEST_REPEAT_DELAY;
}

// The loop must be back when the next step of a held button, the next page turned by itself or
// the recording of the place falls due, whichever comes first.
Uint32 ReaderState::rest_limit() const
{
    const Uint32 now = InputSeam::ticks();
    // A saying must go when its moment is over.
    Uint32 limit = Saying::wait();
    if (held_movement() != MOVE_NONE && since_last_step.left(now, repeat_delay) < limit)
        limit = since_last_step.left(now, repeat_delay);
    if (turn.is_running() && turn.wait(now) < limit)
        limit = turn.wait(now);
    if (PlaceKeeper::wait() < limit)
        limit = PlaceKeeper::wait();
    if (layout_slices::wait() < limit)
        limit = layout_slices::wait();
    return limit;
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

void ReaderState::note_move(int before, Uint32 now)
{
    if (position() != before)
        PlaceKeeper::moved(now);
}

// A page that no longer moves is the end of the book: the turning stops there.
void ReaderState::turn_page_when_due()
{
    const Uint32 now = InputSeam::ticks();
    if (!turn.due(now))
        return;
    const int before = position();
    shared::text->next_page();
    if (position() == before) {
        stop_turning();
        return;
    }
    turn.turned(now);
    note_move(before, now);
    redraw();
}

void ReaderState::start_turning()
{
    turn.start(InputSeam::ticks());
    apply_page_height();
    redraw();
}

void ReaderState::stop_turning()
{
    turn.stop();
    apply_page_height();
    redraw();
}

void ReaderState::on_quit()
{
    PlaceKeeper::record();
}

bool ReaderState::shows_status() const
{
    return shared::options->get_showstatus() || turn.is_running();
}

void ReaderState::apply_status_setting()
{
    shared::text->set_viewport_height(shared::options->get_showstatus() ? STATUS_Y : SCREEN_HEIGHT);
}

void ReaderState::apply_page_height()
{
    shared::text->set_viewport_height(shows_status() ? STATUS_Y : SCREEN_HEIGHT);
}

void ReaderState::redraw_after(Movement movement)
{
    const bool line = movement == MOVE_LINE_FORWARD || movement == MOVE_LINE_BACK;
    // A saying without the status line lies on the page's last row.
    if (!line || (Saying::current() && !shows_status())) {
        redraw();
        return;
    }
    shared::text->render_line_step(shared::screen);
    show_drawn_page();
}

void ReaderState::redraw()
{
    shared::text->render(shared::screen);
    show_drawn_page();
}

void ReaderState::show_drawn_page()
{
    // A book cut short while it is read leaves what was drawn of the page on the screen, and the
    // reader goes back to the file list, writing nothing; so does a book a new layout left partial.
    if (!shared::text->is_whole()) {
        SDL_Flip(shared::screen);
        Saying::say(LoadingState::failure_text(shared::text->get_load_result()));
        window_title::show("");
        engine->change_to_state(STATE_SELECTOR);
        return;
    }
    if (shows_status() || Saying::current())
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
    const int turn_width = turn.is_running() ? draw_turn_interval() : 0;
    if (Saying::current())
        font->draw_utf8(Saying::current(), shared::screen, NAME_X, STATUS_Y, false, false);
    else
        name_text::draw(*font, shared::text->get_filename(), shared::screen, NAME_X, STATUS_Y,
            SCREEN_WIDTH - NAME_X - turn_width, true);
    // Until the book is laid out whole the per cent is the share of its bytes, marked as a guess.
    char percent[64];
    std::snprintf(percent, sizeof percent, shared::text->is_laid_out() ? "%2.2f%%" : "~%2.2f%%", shared::text->get_percent());
    font->draw_text(percent, shared::screen, 0, STATUS_Y, false, false);
}

// At the right end, on a stretch of bar of its own; the name keeps to the rest. Returns its width.
int ReaderState::draw_turn_interval()
{
    BitmapFont* font = GuiSkin::get_small_font();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, " %d s", turn.get_interval());
    const std::string text = std::string(Translation::get(TR_READER_TURNING)) + seconds;
    const int padding = 4;
    const int width = font->get_width_utf8(text.c_str()) + 2 * padding;
    SDL_Color colour = font->get_bg_color();
    SDL_Rect box;
    box.x = static_cast<Sint16>(SCREEN_WIDTH - width);
    box.y = STATUS_Y;
    box.w = static_cast<Uint16>(width);
    box.h = STATUS_HEIGHT;
    SDL_FillRect(shared::screen, &box, SDL_MapRGB(shared::screen->format, colour.r, colour.g, colour.b));
    font->draw_utf8(text.c_str(), shared::screen, box.x + padding, STATUS_Y, false, false);
    return width;
}

bool ReaderState::unmark()
{
    if (!shared::plain_text_renderer->has_mark())
        return false;
    shared::plain_text_renderer->clear_mark();
    return true;
}

bool ReaderState::on_key(int, unsigned short typed)
{
    if (typed == '/') {
        unmark();
        engine->change_to_state(STATE_KEYBOARD);
        return true;
    }
    if ((typed == 'n' || typed == 'N') && search_session::made()) {
        unmark();
        search_session::repeat(typed == 'n' ? BookSearch::FORWARD : BookSearch::BACKWARD);
        engine->change_to_state(STATE_SEARCHING);
        return true;
    }
    return false;
}

void ReaderState::on_button_down(int button)
{
    if (unmark())
        redraw();
    if (button == BUTTON_START) {
        turn.stop();
        PlaceKeeper::record();
        window_title::show("");
        engine->change_to_state(STATE_MENU);
    } else if (button == BUTTON_X) {
        shared::options->set_showstatus(!shared::options->get_showstatus());
        apply_page_height();
        redraw();
    } else if (button == BUTTON_B) {
        if (turn.is_running())
            stop_turning();
        else
            start_turning();
    } else if ((button == BUTTON_VOLUP || button == BUTTON_VOLDOWN) && turn.is_running()) {
        // Kept with the other options, saved when they are.
        if (button == BUTTON_VOLUP)
            turn.lengthen();
        else
            turn.shorten();
        shared::options->set_turn_seconds(turn.get_interval());
        redraw();
    } else if (button == BUTTON_SELECT) {
        menu_opened_at = position();
        engine->change_to_state(STATE_READER_MENU);
    } else if (button == BUTTON_Y) {
        add_bookmark();
        redraw();
    }
}

// The bookmark marks the top line by its byte offset, the same text in any layout.
void ReaderState::add_bookmark()
{
    const std::string book = shared::text->get_filename_string();
    const uint32_t top = shared::plain_text_renderer->top_offset();
    if (shared::bookmarks->has(book, top))
        Saying::say(TR_BOOKMARK_EXISTS);
    else
        Saying::say(shared::bookmarks->add(book, top) ? TR_BOOKMARK_ADDED : TR_BOOKMARK_NOT_SAVED);
}
