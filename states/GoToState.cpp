/*
 * Runs the per-cent chooser. The first pass sets the choice and `start` from the text's current
 * per cent. Each move of the choice takes the shown words from the renderer again and redraws, and
 * B or X hands control back to the reader's states. The place keeper keeps running the whole time:
 * its wait bounds how long the loop may rest, and the place is recorded on quit.
 */
#include "states/GoToState.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/ScreenLayout.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "gui/GuiSkin.h"
#include "data/PlaceStore.h"
#include "states/PlaceKeeper.h"
#include "states/PlaceWords.h"
#include "states/ReaderPanel.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <cstdio>

// Out-of-class definitions of the in-class constants, which the language needs wherever one is
// bound to a reference or its address is taken.
const int GoToState::PERCENT_Y;
const int GoToState::WORDS_Y;
const int GoToState::TRACK_X;
const int GoToState::TRACK_Y;
const int GoToState::TRACK_WIDTH;
const int GoToState::TRACK_HEIGHT;

namespace {
// The most characters of the place's line that fit the panel in the big font.
const int WORDS_SHOWN = 30;
}

GoToState::GoToState()
    : choice(0)
    , start(0)
{
}

// While the chooser is open the book's place is still kept on time and on quitting.
void GoToState::think(bool first_pass)
{
    PlaceKeeper::keep_when_due();
    // Later passes only keep the place; the chooser changes only on presses.
    if (!first_pass)
        return;
    // The chooser starts where the reader is.
    choice.set_hundredths(Place::hundredths_of(shared::text->get_percent()));
    start = choice.get_hundredths();
    follow_choice();
    redraw();
}

Uint32 GoToState::rest_limit() const
{
    return PlaceKeeper::wait();
}

void GoToState::on_quit()
{
    PlaceKeeper::record();
}

void GoToState::follow_choice()
{
    const PlainTextRenderer& renderer = *shared::plain_text_renderer;
    const int height = shared::text_font->get_height();
    // With no lines or a font height of zero no line can be picked, so no words show.
    if (renderer.get_line_count() == 0 || height <= 0) {
        words.clear();
        return;
    }
    const float percent = static_cast<float>(choice.get_hundredths()) / 100.0f;
    // While the choice is unmoved, the words come from the line at the renderer's scroll position,
    // so they match the top line on screen rather than a rounded per cent.
    if (choice.get_hundredths() == start) {
        words = place_words::of(renderer.get_line(renderer.get_position() / height), WORDS_SHOWN);
    } else if (renderer.is_laid_out()) {
        words = place_words::of(renderer.get_line(place_words::line_at_percent(renderer, height, percent)), WORDS_SHOWN);
    } else {
        // Until the book is laid out whole, a per cent is a share of its bytes.
        words = place_words::of(renderer.line_at_offset(renderer.offset_at_share(percent)), WORDS_SHOWN);
    }
}

void GoToState::on_button_down(int button)
{
    if (choice.on_button(button)) {
        follow_choice();
        redraw();
    } else if (button == BUTTON_B) {
        // Only a moved choice jumps, so B on the starting value keeps the exact place instead of
        // the place rounded to hundredths.
        if (choice.get_hundredths() != start)
            shared::plain_text_renderer->go_to_share(static_cast<float>(choice.get_hundredths()) / 100.0f);
        engine->change_to_state(STATE_READER);
    } else if (button == BUTTON_X) {
        engine->change_to_state(STATE_READER_MENU);
    }
}

void GoToState::redraw()
{
    SDL_Surface* screen = shared::screen;
    reader_panel::draw(screen);
    reader_panel::draw_title(screen, Translation::get(TR_READER_GO_TO));
    BitmapFont* big = GuiSkin::get_big_font();
    char percent[16];
    const int hundredths = choice.get_hundredths();
    // 2500 hundredths show as "25 %", and 2550 as "25.50 %".
    if (hundredths % 100 == 0)
        std::snprintf(percent, sizeof percent, "%d %%", hundredths / 100);
    else
        std::snprintf(percent, sizeof percent, "%d.%02d %%", hundredths / 100, hundredths % 100);
    big->draw_utf8(percent, screen, ScreenLayout::WIDTH / 2, PERCENT_Y, true, false);
    big->draw_utf8(words.c_str(), screen, ScreenLayout::WIDTH / 2, WORDS_Y, true, false);
    // The whole book as a track, the part before the place filled.
    const SDL_Color colour = GuiSkin::get_selected_color();
    SDL_Rect track;
    track.x = TRACK_X;
    track.y = TRACK_Y;
    track.w = TRACK_WIDTH;
    track.h = TRACK_HEIGHT;
    // The unfilled track is drawn at half the selection colour so that the filled part stands out.
    SDL_FillRect(screen, &track, SDL_MapRGB(screen->format, colour.r / 2, colour.g / 2, colour.b / 2));
    // The filled width is TRACK_WIDTH * hundredths / 10000 in whole pixels: 2550 gives 232 * 2550
    // / 10000 = 59.
    GuiSkin::draw_selection(screen, TRACK_X, TRACK_Y, TRACK_WIDTH * choice.get_hundredths() / 10000, TRACK_HEIGHT);
    GuiSkin::get_small_font()->draw_utf8(Translation::get(TR_GO_TO_HELP), screen, ScreenLayout::HELP_CENTRE_X,
        ScreenLayout::HELP_Y, true, false);
    SDL_Flip(screen);
}
