/*
 * Lists the matches of the search session over the reader's page, each as the per cent of its line
 * and the words around it, and acts on the pad in that list. refresh rebuilds the whole list from
 * search_session::matches() on each call and selects the first match at or past the top byte of
 * the page. draw_header titles the list with the number of matches. B hands the chosen match to
 * the search session, starts the place timer and returns to the reader.
 */
#include "states/MatchesState.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/InputSeam.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "gui/Gui.h"
#include "states/PlaceKeeper.h"
#include "states/MatchWords.h"
#include "states/PlaceWords.h"
#include "states/ReaderPanel.h"
#include "states/SearchSession.h"
#include "text/PlainTextRenderer.h"

#include <cstdio>
#include <string>

MatchesState::MatchesState()
    : ReaderListScreen(reader_panel::LIST_X, reader_panel::TITLED_LIST_Y, reader_panel::LIST_WIDTH,
        reader_panel::LIST_BOTTOM - reader_panel::TITLED_LIST_Y)
{
}

void MatchesState::draw_header(SDL_Surface* target)
{
    const size_t count = search_session::matches().size();
    char number[32];
    // A count that has reached BookSearch::MAX_MATCHES gets a "+", since the search may have
    // stopped there; the leading spaces set the number apart from the title.
    std::snprintf(number, sizeof number, count >= BookSearch::MAX_MATCHES ? "  %u+" : "  %u", static_cast<unsigned>(count));
    reader_panel::draw_title(target, (std::string(Translation::get(TR_READER_ALL_MATCHES)) + number).c_str());
}

void MatchesState::refresh()
{
    gui->clear();
    gui->set_paging(true);
    const std::vector<BookSearch::Match>& matches = search_session::matches();
    const PlainTextRenderer& renderer = *shared::plain_text_renderer;
    const int height = shared::text_font->get_height();
    const uint32_t here = renderer.top_offset();
    int first_here = -1;
    for (size_t i = 0; i < matches.size(); i++) {
        const uint32_t start = static_cast<uint32_t>(matches[i].start);
        gui->add_widget(reader_panel::fitted_entry(place_words::percent(place_words::percent_of_offset(renderer, height, start))
            + "  " + match_words::around(renderer, matches[i].start)));
        // Only the first match in list order whose start is at or past the top of the page is
        // kept; when there is none, the gui keeps the selection that clear left.
        if (first_here < 0 && matches[i].start >= here)
            first_here = static_cast<int>(i);
    }
    if (first_here >= 0)
        gui->set_selected(first_here);
    help = Translation::get(TR_CHAPTERS_HELP);
}

void MatchesState::on_button_down(int button)
{
    // The gui moves its selection before `selected` is read, so a B press acts on the entry that
    // is selected now.
    gui->on_button_down(button);
    const std::vector<BookSearch::Match>& matches = search_session::matches();
    const int selected = gui->get_selected();
    if (button == BUTTON_X) {
        engine->change_to_state(STATE_READER_MENU);
        return;
    }
    // The bounds check covers a selection of -1 and an index past the list.
    if (button == BUTTON_B && selected >= 0 && selected < static_cast<int>(matches.size())) {
        search_session::show_match(matches[selected]);
        // The page has moved, so the place timer starts counting towards a write.
        PlaceKeeper::moved(InputSeam::ticks());
        engine->change_to_state(STATE_READER);
        return;
    }
    // Any other button has only moved the list, so the screen is only drawn again.
    redraw();
}
