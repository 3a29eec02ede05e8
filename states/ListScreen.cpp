#include "states/ListScreen.h"

#include "core/ScreenLayout.h"
#include "core/Shared.h"
#include "graphics/BitmapFont.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"

ListScreen::ListScreen(int list_x, int list_y, int list_w, int list_h)
    : gui(NULL)
    , help(NULL)
    , list_x(list_x)
    , list_y(list_y)
    , list_w(list_w)
    , list_h(list_h)
{
}

ListScreen::~ListScreen()
{
    delete gui;
}

void ListScreen::on_init()
{
    delete gui;
    gui = new Gui(list_x, list_y, list_w, list_h);
    help = NULL;
}

void ListScreen::think(bool first_pass)
{
    if (!first_pass)
        return;
    refresh();
    redraw();
}

void ListScreen::redraw()
{
    GuiSkin::draw_background(shared::screen);
    draw_header(shared::screen);
    gui->draw(shared::screen);
    const char* line = get_help();
    if (line)
        GuiSkin::get_small_font()->draw_utf8(line, shared::screen, ScreenLayout::HELP_CENTRE_X,
            ScreenLayout::HELP_Y, true, false);
    SDL_Flip(shared::screen);
}
