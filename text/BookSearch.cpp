/*
 * Searches a book's bytes in slices of at most SLICE_BYTES over two stretches set up by the
 * constructor. Each run_slice moves `at` through the current stretch, upwards or downwards, and
 * hands that slice to the forward, backward or gather-all search. next_stretch then moves on to
 * the second stretch or settles the final state. `current`, `found` and `all` are shared between
 * these methods, and once `current` leaves RUNNING nothing more is searched.
 */
#include "text/BookSearch.h"

const size_t BookSearch::SLICE_BYTES;
const size_t BookSearch::MAX_MATCHES;

BookSearch::BookSearch(const TextMatcher& matcher, const unsigned char* bytes, size_t size, size_t from, Direction direction)
    : matcher(matcher)
    , bytes(bytes)
    , book_size(size)
    , direction(direction)
    , stretch(0)
    , done(0)
    , current(RUNNING)
    , wrapped_round(false)
{
    // A place past the end, or any ALL search, starts from the end for BACKWARD and from the start
    // otherwise, so ALL always covers [0, size).
    if (from > size || direction == ALL)
        from = direction == BACKWARD ? size : 0;
    // With size 100 and from 40, the search covers [0, 40) downwards from 40, then [40, 100)
    // downwards from 100.
    if (direction == BACKWARD) {
        stretches[0].begin = 0;
        stretches[0].end = from;
        stretches[1].begin = from;
        stretches[1].end = size;
    } else {
        stretches[0].begin = from;
        stretches[0].end = size;
        stretches[1].begin = 0;
        // ALL gets an empty second stretch, so the search ends after the first.
        stretches[1].end = direction == ALL ? 0 : from;
    }
    at = direction == BACKWARD ? stretches[0].end : stretches[0].begin;
    found.start = found.end = 0;
    if (direction == ALL)
        all.reserve(MAX_MATCHES);
}

BookSearch::State BookSearch::run_slice()
{
    if (current != RUNNING)
        return current;
    const Stretch& here = stretches[stretch];
    if (direction == BACKWARD) {
        // With `at` at 600K and begin 0, this slice is [344K, 600K).
        const size_t from = at - here.begin > SLICE_BYTES ? at - SLICE_BYTES : here.begin;
        search_backward(from);
        done += at - from;
        at = from;
        // A match leaves the search FOUND, and `at` no longer matters.
        if (current == RUNNING && at == here.begin)
            next_stretch();
    } else {
        const size_t to = here.end - at > SLICE_BYTES ? at + SLICE_BYTES : here.end;
        if (direction == ALL)
            search_all(to);
        else
            search_forward(to);
        done += to - at;
        at = to;
        if (current == RUNNING && at == here.end)
            next_stretch();
    }
    return current;
}

void BookSearch::next_stretch()
{
    if (stretch == 1 || stretches[1].begin == stretches[1].end) {
        current = direction == ALL && !all.empty() ? FOUND : NOT_FOUND;
        if (current == FOUND)
            found = all[0];
        return;
    }
    stretch = 1;
    at = direction == BACKWARD ? stretches[1].end : stretches[1].begin;
}

void BookSearch::search_forward(size_t to)
{
    size_t end = 0;
    const size_t start = matcher.find(bytes, book_size, at, to, &end);
    if (start == TextMatcher::NOT_FOUND)
        return;
    found.start = start;
    found.end = end;
    wrapped_round = stretch == 1;
    current = FOUND;
}

// The last match that begins in [from, at).
void BookSearch::search_backward(size_t from)
{
    size_t end = 0;
    bool any = false;
    // Each find resumes one byte past the last start, so the final pass leaves the last match that
    // begins before `at`.
    for (size_t start = matcher.find(bytes, book_size, from, at, &end); start != TextMatcher::NOT_FOUND;
         start = matcher.find(bytes, book_size, start + 1, at, &end)) {
        found.start = start;
        found.end = end;
        any = true;
    }
    if (!any)
        return;
    wrapped_round = stretch == 1;
    current = FOUND;
}

// Matches do not overlap: the next is looked for where the last ended.
void BookSearch::search_all(size_t to)
{
    size_t from = at;
    // A match from the previous slice may run past this slice's start; resuming at its end keeps
    // matches from overlapping.
    if (!all.empty() && all.back().end > from)
        from = all.back().end;
    size_t end = 0;
    for (size_t start = matcher.find(bytes, book_size, from, to, &end); start != TextMatcher::NOT_FOUND;
         start = matcher.find(bytes, book_size, end > start ? end : start + 1, to, &end)) {
        Match match = { start, end };
        all.push_back(match);
        // The reserve in the constructor means these push_back calls allocate nothing.
        if (all.size() == MAX_MATCHES) {
            found = all[0];
            current = FOUND;
            return;
        }
    }
}
