#include "states/ChooserState.h"
#include "core/ScreenLayout.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/Shared.h"
#include "data/Translation.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"

ChooserState::ChooserState(bool redraw_again_on_a)
    : redraw_again_on_a(redraw_again_on_a)
{
}

ChooserState::~ChooserState()
{
    delete gui;
}

void ChooserState::on_init()
{
    help = nullptr;
    gui = new Gui(10, 80, 300, 130);
}

void ChooserState::think(bool first_pass)
{
    if (!first_pass)
        return;
    rescan();
    help = Translation::get(TR_CHOOSER_HELP);
    redraw();
}

void ChooserState::redraw()
{
    GuiSkin::draw_background(shared::screen);
    gui->draw(shared::screen);
    GuiSkin::get_small_font()->draw_utf8(help, shared::screen, ScreenLayout::HELP_CENTRE_X, ScreenLayout::HELP_Y, true, false);
    SDL_Flip(shared::screen);
}

void ChooserState::on_button_down(int button)
{
    gui->on_button_down(button);
    redraw();
    switch (button) {
    case BUTTON_X:
        engine->change_to_state(STATE_PREFERENCES);
        break;
    case BUTTON_A:
        if (redraw_again_on_a)
            redraw();
        break;
    case BUTTON_B:
        if (gui->get_selected() < 0)
            break;
        apply(gui->get_selected_widget());
        engine->change_to_state(STATE_PREFERENCES);
        break;
    default:
        break;
    }
}
