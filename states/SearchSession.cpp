/*
 * Holds the reader's search between screens in file-local state. request or repeat set the query
 * and direction; the searching screen reads direction and start_offset, then hands back its result
 * through show_match or keep_matches.
 */
#include "states/SearchSession.h"

#include "core/Shared.h"
#include "data/SearchHistory.h"
#include "data/Translation.h"
#include "gui/GuiSkin.h"
#include "states/Saying.h"
#include "text/PlainTextRenderer.h"
#include "text/SearchQuery.h"

namespace search_session {

namespace {

std::string last_query;
BookSearch::Direction next_direction = BookSearch::FORWARD;
// The match shown last, and the top of the page it was shown on.
bool shown = false;
BookSearch::Match shown_match;
uint32_t shown_top = 0;
std::vector<BookSearch::Match> all_matches;

}

int request(const std::string& typed, BookSearch::Direction direction)
{
    const SearchQuery query(typed);
    if (query.kind() == SearchQuery::QUERY_EMPTY)
        return -2;
    if (query.kind() == SearchQuery::QUERY_BLANK)
        return TR_SEARCH_BLANK;
    if (query.kind() == SearchQuery::QUERY_TOO_LONG)
        return TR_SEARCH_TOO_LONG;
    // A different query forgets the shown match, so its first search begins from the page's top
    // rather than after a match of the old one.
    if (typed != last_query)
        shown = false;
    last_query = typed;
    next_direction = direction;
    // The search is still asked for when it cannot be saved among the last searches; only a saying
    // tells of it.
    if (shared::searches && !shared::searches->add(typed))
        Saying::say(TR_SEARCHES_NOT_SAVED);
    return -1;
}

int repeat(BookSearch::Direction direction)
{
    if (last_query.empty())
        return -2;
    next_direction = direction;
    return -1;
}

bool made()
{
    return !last_query.empty();
}

const std::string& query()
{
    return last_query;
}

BookSearch::Direction direction()
{
    return next_direction;
}

// From the match shown while its page is still shown, else from the top of the page: forwards
// from just after the match's start, backwards from before it.
uint32_t start_offset()
{
    const uint32_t top = shared::plain_text_renderer->top_offset();
    // An ALL search covers the book from its first byte, whatever page is shown.
    if (next_direction == BookSearch::ALL)
        return 0;
    // With a match at byte 120 still on screen, forwards begins at 121 so the same match is not
    // found again, and backwards begins at 120.
    if (shown && top == shown_top)
        return static_cast<uint32_t>(next_direction == BookSearch::FORWARD ? shown_match.start + 1 : shown_match.start);
    return top;
}

void show_match(const BookSearch::Match& match)
{
    shown = true;
    shown_match = match;
    shared::plain_text_renderer->go_to_offset(static_cast<uint32_t>(match.start));
    // The top is taken from the renderer after the move; start_offset compares the page's top with
    // this value to tell whether the match is still shown.
    shown_top = shared::plain_text_renderer->top_offset();
    shared::plain_text_renderer->set_mark(static_cast<uint32_t>(match.start), static_cast<uint32_t>(match.end),
        GuiSkin::get_selected_color());
}

void keep_matches(const std::vector<BookSearch::Match>& matches)
{
    all_matches = matches;
}

const std::vector<BookSearch::Match>& matches()
{
    return all_matches;
}

void reset()
{
    last_query.clear();
    next_direction = BookSearch::FORWARD;
    // shown_match and shown_top are left as they are; with shown false they are not read.
    shown = false;
    all_matches.clear();
}

}
