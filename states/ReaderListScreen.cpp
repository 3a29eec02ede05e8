/*
 * Gives every list drawn over the open book the same per-pass work: the list's own thinking,
 * keeping the reading place when it falls due, and one slice of laying out the book. The rest
 * limit is the soonest of three waits.
 */
#include "states/ReaderListScreen.h"

#include "core/AppEngine.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "states/LayoutSlices.h"
#include "states/PlaceKeeper.h"
#include "text/Text.h"
#include "states/ReaderPanel.h"

ReaderListScreen::ReaderListScreen(int list_x, int list_y, int list_w, int list_h)
    : ListScreen(list_x, list_y, list_w, list_h)
{
}

void ReaderListScreen::think(bool first_pass)
{
    ListScreen::think(first_pass);
    if (PlaceKeeper::keep_when_due())
        redraw();
    // A book that could not be laid out on is closed by the reader.
    if (layout_slices::run() && !shared::text->is_whole())
        engine->change_to_state(STATE_READER);
}

Uint32 ReaderListScreen::rest_limit() const
{
    const Uint32 list = ListScreen::rest_limit();
    const Uint32 place = PlaceKeeper::wait();
    const Uint32 layout = layout_slices::wait();
    // For example, waits of 50, 200 and 10 give 10.
    const Uint32 most = list < place ? list : place;
    return most < layout ? most : layout;
}

void ReaderListScreen::on_quit()
{
    PlaceKeeper::record();
}

void ReaderListScreen::draw_backdrop(SDL_Surface* target)
{
    reader_panel::draw(target);
}
