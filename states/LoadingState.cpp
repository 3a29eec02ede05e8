#include "states/LoadingState.h"

#include "core/AppEngine.h"
#include "core/Hardware.h"
#include "core/ResourceFallback.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "core/WindowTitle.h"
#include "data/History.h"
#include "data/Options.h"
#include "data/PlaceStore.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "gui/GuiSkin.h"
#include "states/PlaceKeeper.h"
#include "states/ReaderState.h"
#include "states/Saying.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <string>

LoadingState::LoadingState()
    : message(NULL)
{
}

void LoadingState::think(bool first_pass)
{
    if (!first_pass)
        return;
    message = Translation::get(TR_LOADING);
    util::hw_set_cpu(200);
    // The loading blocks the loop, so the message goes on the screen first.
    bar.start();
    redraw();
    // The same font object the document already points at is reloaded, so a font chosen
    // meanwhile lays out this document.
    fallback::load_document_font(shared::text_font, shared::options->get_font());
    shared::text->set_progress(on_progress, this);
    // Only the page is laid out now; the rest of the book while the reader rests.
    shared::text->open();
    ReaderState::apply_status_setting();
    restore_position();
    shared::text->set_progress(NULL, NULL);
    util::hw_set_cpu(50);
    // A book that cannot be read whole is not opened: it is said, and the list it was chosen in
    // comes back, with nothing written.
    if (!shared::text->is_whole()) {
        Saying::say(failure_text(shared::text->get_load_result()));
        engine->change_to_state(engine->get_previous_state());
        return;
    }
    PlaceKeeper::opened();
    window_title::show(shared::text->get_filename_string());
    engine->change_to_state(STATE_READER);
}

int LoadingState::failure_text(int result)
{
    if (result == Text::LOAD_MISSING)
        return TR_BOOK_NOT_OPENED;
    if (result == Text::LOAD_NO_MEMORY)
        return TR_BOOK_TOO_BIG;
    return TR_BOOK_LOST;
}

// The book opens at the per cent its newest history entry holds, which the list that opened it
// shows or has just written: at the exact line of the place store when the store holds the same
// place, as it does whenever the reader recorded it; at the per cent alone when they differ (the
// file list opened the book from its start, or the place store could not be written).
void LoadingState::restore_position()
{
    const std::string name = shared::text->get_filename_string();
    bool in_history = false;
    float percent = 0.0f;
    for (int i = 0; i < shared::history->get_item_count(); i++) {
        if (shared::history->get_item_filename(i) == name) {
            in_history = true;
            percent = shared::history->get_item_percent(i);
        }
    }
    Place place;
    const bool kept = shared::places->find(name, &place);
    const int apart = kept ? Place::hundredths_of(percent) - place.hundredths : 0;
    if (kept && (!in_history || (apart >= -1 && apart <= 1)))
        shared::plain_text_renderer->go_to_offset(place.offset);
    else if (in_history)
        shared::text->go_to_percent(percent);
    else
        shared::plain_text_renderer->go_to_offset(0);
}

void LoadingState::on_progress(void* self, size_t done, size_t total)
{
    LoadingState* screen = static_cast<LoadingState*>(self);
    if (screen->bar.update(done, total))
        screen->redraw();
}

void LoadingState::redraw()
{
    bar.draw_screen(shared::screen, message);
}
