#pragma once

#include "core/AppState.h"
#include "states/LoadingBar.h"

class BookSearch;
class TextMatcher;

// Runs the search asked for, a slice a pass, over the page; a search that takes longer than a
// quarter of a second shows how far it has come, and X stops it, the page staying where it was.
// A match found is shown with its line at the top and marked; all matches go to their list.
class SearchingState : public AppState {
public:
    SearchingState();
    ~SearchingState();

    void think(bool first_pass);
    void on_button_down(int button);
    Uint32 rest_limit() const;
    void on_quit();

    bool shows_progress() const { return bar.shown(); }

private:
    void begin();
    void finish();
    void end_search();
    void redraw();
    static void run_guarded(void* search);

    TextMatcher* matcher;
    BookSearch* search;
    LoadingBar bar;

    SearchingState(const SearchingState&);
    SearchingState& operator=(const SearchingState&);
};
