#pragma once

#include "states/ReaderListScreen.h"

// Every match of the last search, over the page, up to the most a search gathers: each by its per
// cent and a few words around it. It opens on the first match at or after the page; B goes to the
// match and marks it, L and R move a screen, X goes back to the reader's menu.
class MatchesState : public ReaderListScreen {
public:
    MatchesState();

    void on_button_down(int button);
    void refresh();

protected:
    void draw_header(SDL_Surface* target);
};
