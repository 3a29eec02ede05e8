#include "states/LoadingState.h"

#include "core/AppEngine.h"
#include "core/Hardware.h"
#include "core/ResourceFallback.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/History.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "gui/GuiSkin.h"
#include "states/ReaderState.h"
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
    shared::text->load();
    shared::text->set_progress(NULL, NULL);
    util::hw_set_cpu(50);
    if (shared::text->book_lost()) {
        engine->change_to_state(STATE_SELECTOR);
        return;
    }
    ReaderState::apply_status_setting();
    restore_position();
    engine->change_to_state(STATE_READER);
}

// Every matching entry is applied in turn, so with equal names the newest one decides.
void LoadingState::restore_position()
{
    const std::string name = shared::text->get_filename_string();
    for (int i = 0; i < shared::history->get_item_count(); i++) {
        if (shared::history->get_item_filename(i) == name)
            shared::text->go_to_percent(shared::history->get_item_percent(i));
    }
}

void LoadingState::on_progress(void* self, size_t done, size_t total)
{
    LoadingState* screen = static_cast<LoadingState*>(self);
    if (screen->bar.update(done, total))
        screen->redraw();
}

void LoadingState::redraw()
{
    GuiSkin::draw_background(shared::screen);
    GuiSkin::get_small_font()->draw_utf8(message, shared::screen, 160, 140, true, true);
    bar.draw(shared::screen, 140);
    SDL_Flip(shared::screen);
}
