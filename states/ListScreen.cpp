#include "states/ListScreen.h"

#include "core/Buttons.h"
#include "core/InputSeam.h"
#include "core/ScreenLayout.h"
#include "core/Shared.h"
#include "graphics/BitmapFont.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "states/Saying.h"

ListScreen::ListScreen(int list_x, int list_y, int list_w, int list_h)
    : gui(NULL)
    , help(NULL)
    , list_x(list_x)
    , list_y(list_y)
    , list_w(list_w)
    , list_h(list_h)
    , held_button(-1)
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
    if (!first_pass) {
        repeat_held_button();
        if (Saying::ended())
            redraw();
        return;
    }
    // A button still held from the screen before does not repeat here until it is let go.
    held_button = held_direction();
    repeat.release();
    refresh();
    redraw();
}

void ListScreen::draw_backdrop(SDL_Surface* target)
{
    GuiSkin::draw_background(target);
}

int ListScreen::held_direction()
{
    if (InputSeam::pad_held(BUTTON_DOWN) || InputSeam::key_held(SDLK_DOWN))
        return BUTTON_DOWN;
    if (InputSeam::pad_held(BUTTON_UP) || InputSeam::key_held(SDLK_UP))
        return BUTTON_UP;
    return -1;
}

// The press of a button acts through the engine; while it stays held, it acts again as often as
// the repeat says.
void ListScreen::repeat_held_button()
{
    const int button = held_direction();
    if (button != held_button) {
        held_button = button;
        if (button < 0)
            repeat.release();
        else
            repeat.hold(InputSeam::ticks());
        return;
    }
    if (!repeat.due(InputSeam::ticks()))
        return;
    on_button_down(button);
    repeat.repeated(InputSeam::ticks());
}

// While a direction is held the loop must be back when its next repeat falls due, and while
// something is said, when it ends.
Uint32 ListScreen::rest_limit() const
{
    const Uint32 repeat_due = repeat.is_held() ? repeat.wait(InputSeam::ticks()) : NO_REST_LIMIT;
    const Uint32 saying_ends = Saying::wait();
    return repeat_due < saying_ends ? repeat_due : saying_ends;
}

void ListScreen::redraw()
{
    draw_backdrop(shared::screen);
    draw_header(shared::screen);
    gui->draw(shared::screen);
    // Something said for a moment stands in for the help line.
    const char* line = Saying::current() ? Saying::current() : get_help();
    if (line)
        GuiSkin::get_small_font()->draw_utf8(line, shared::screen, ScreenLayout::HELP_CENTRE_X,
            ScreenLayout::HELP_Y, true, false);
    SDL_Flip(shared::screen);
}
