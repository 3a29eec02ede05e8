/*
 * Runs one BookSearch, a slice a pass, over the renderer's bytes. think begins it on the first
 * pass, runs each slice inside the renderer's read_bytes, moves the progress bar, and hands a
 * finished result to search_session before changing screen. The matcher and the search are owned
 * here: begin makes them, end_search deletes them, and each path that leaves this screen calls
 * end_search before changing state.
 */
#include "states/SearchingState.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/InputSeam.h"
#include "core/ScreenLayout.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "gui/GuiSkin.h"
#include "states/PlaceKeeper.h"
#include "states/ReaderPanel.h"
#include "states/Saying.h"
#include "states/SearchSession.h"
#include "text/BookSearch.h"
#include "text/PlainTextRenderer.h"
#include "text/SearchQuery.h"
#include "text/TextMatcher.h"

SearchingState::SearchingState()
    : matcher(NULL)
    , search(NULL)
{
}

SearchingState::~SearchingState()
{
    end_search();
}

void SearchingState::end_search()
{
    // The search, built on the matcher, is deleted first.
    delete search;
    search = NULL;
    delete matcher;
    matcher = NULL;
}

void SearchingState::begin()
{
    // A search left from an earlier visit is dropped before the new one is made.
    end_search();
    const PlainTextRenderer& renderer = *shared::plain_text_renderer;
    const BookBytes& bytes = renderer.book_bytes();
    matcher = new TextMatcher(SearchQuery(search_session::query()), renderer.reads_utf8());
    search = new BookSearch(*matcher, bytes.data(), bytes.size(), search_session::start_offset(), search_session::direction());
    bar.start();
}

// A static function, so that read_bytes can call it through a plain function pointer with the
// search as its untyped argument.
void SearchingState::run_guarded(void* search)
{
    static_cast<BookSearch*>(search)->run_slice();
}

// A slice a pass, so that X is answered between two.
void SearchingState::think(bool first_pass)
{
    if (first_pass)
        begin();
    PlaceKeeper::keep_when_due();
    if (!search)
        return;
    // A book cut short meanwhile is closed by the reader, which says so.
    if (!shared::plain_text_renderer->read_bytes(run_guarded, search)) {
        end_search();
        engine->change_to_state(STATE_READER);
        return;
    }
    // Any state but RUNNING ends the search: finish tells NOT_FOUND from FOUND.
    if (search->state() != BookSearch::RUNNING) {
        finish();
        return;
    }
    if (bar.update(search->searched(), search->size()))
        redraw();
}

void SearchingState::finish()
{
    // The state is kept in a local because end_search deletes the search before the screen
    // changes.
    const BookSearch::State state = search->state();
    if (state == BookSearch::NOT_FOUND) {
        Saying::say(TR_SEARCH_NOT_FOUND);
    } else if (search_session::direction() == BookSearch::ALL) {
        search_session::keep_matches(search->matches());
    } else {
        search_session::show_match(search->match());
        // The match moves the page, so PlaceKeeper records it as a move at this moment.
        PlaceKeeper::moved(InputSeam::ticks());
        if (search->wrapped())
            Saying::say(search_session::direction() == BookSearch::FORWARD ? TR_SEARCH_FROM_START : TR_SEARCH_FROM_END);
    }
    // An ALL search that finds nothing goes back to the reader with the not-found saying rather
    // than to an empty list.
    const bool list = state == BookSearch::FOUND && search_session::direction() == BookSearch::ALL;
    end_search();
    engine->change_to_state(list ? STATE_MATCHES : STATE_READER);
}

void SearchingState::on_button_down(int button)
{
    // X only counts while a search is alive.
    if (button != BUTTON_X || !search)
        return;
    end_search();
    Saying::say(TR_SEARCH_STOPPED);
    engine->change_to_state(STATE_READER);
}

Uint32 SearchingState::rest_limit() const
{
    // No rest while a search runs, so slices follow one another; otherwise rest only until
    // PlaceKeeper's wait.
    return search ? 0 : PlaceKeeper::wait();
}

void SearchingState::on_quit()
{
    PlaceKeeper::record();
}

void SearchingState::redraw()
{
    SDL_Surface* screen = shared::screen;
    reader_panel::draw(screen);
    reader_panel::draw_title(screen, Translation::get(TR_SEARCHING));
    bar.draw(screen, LoadingBar::MESSAGE_Y - 30);
    GuiSkin::get_small_font()->draw_utf8(Translation::get(TR_SEARCHING_HELP), screen, ScreenLayout::HELP_CENTRE_X,
        ScreenLayout::HELP_Y, true, false);
    SDL_Flip(screen);
}
