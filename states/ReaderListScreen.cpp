#include "states/ReaderListScreen.h"

#include "states/PlaceKeeper.h"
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
}

Uint32 ReaderListScreen::rest_limit() const
{
    const Uint32 list = ListScreen::rest_limit();
    const Uint32 place = PlaceKeeper::wait();
    return list < place ? list : place;
}

void ReaderListScreen::on_quit()
{
    PlaceKeeper::record();
}

void ReaderListScreen::draw_backdrop(SDL_Surface* target)
{
    reader_panel::draw(target);
}
