/*
 * Ties the place timer to the writes of the history and the place store. Screens report an opening
 * and each move. keep_when_due checks the timer against InputSeam ticks and calls record, which
 * writes both files and then clears the timer, or sets it to retry, and says a failure once.
 */
#include "states/PlaceKeeper.h"

#include "core/InputSeam.h"
#include "core/Shared.h"
#include "data/History.h"
#include "data/PlaceStore.h"
#include "data/Translation.h"
#include "states/Saying.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <string>

PlaceSaveTimer PlaceKeeper::timer;
bool PlaceKeeper::failure_said = false;

void PlaceKeeper::opened()
{
    timer.clear();
}

void PlaceKeeper::moved(Uint32 now)
{
    timer.moved(now);
}

bool PlaceKeeper::keep_when_due()
{
    if (!timer.due(InputSeam::ticks()))
        return false;
    const bool said_before = failure_said;
    record();
    // True only for the first failure said since the last success, so a retry that fails again
    // does not redraw the screen.
    return failure_said && !said_before;
}

Uint32 PlaceKeeper::wait()
{
    return timer.wait(InputSeam::ticks());
}

// Both files are written even when one fails, so that the history and the place store never
// disagree by more than the one that could not be written.
void PlaceKeeper::record()
{
    if (!shared::text->is_whole()) {
        timer.clear();
        return;
    }
    const std::string book = shared::text->get_filename_string();
    const float percent = shared::text->get_percent();
    // The store keeps the exact top byte and the per cent in hundredths, which LoadingState
    // compares with the history.
    shared::places->remember(book, Place(shared::plain_text_renderer->top_offset(), Place::hundredths_of(percent)));
    const bool places_saved = shared::places->save();
    const bool history_saved = shared::history->add(book, percent);
    if (places_saved && history_saved) {
        timer.clear();
        failure_said = false;
        return;
    }
    timer.failed(InputSeam::ticks());
    if (!failure_said)
        Saying::say(TR_PLACE_NOT_SAVED);
    failure_said = true;
}
