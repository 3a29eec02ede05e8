#pragma once

#include "states/ListScreen.h"

// Base of the lists drawn over the open book (the reader's menu, its chapters and bookmarks): they
// stand on the reader's panel, and while one is open the book's place is still kept on time and
// on quitting.
class ReaderListScreen : public ListScreen {
public:
    void think(bool first_pass);
    Uint32 rest_limit() const;
    void on_quit();

protected:
    ReaderListScreen(int list_x, int list_y, int list_w, int list_h);
    void draw_backdrop(SDL_Surface* target);
};
