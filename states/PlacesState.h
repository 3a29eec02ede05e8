#pragma once

#include "states/ReaderListScreen.h"

#include <stdint.h>
#include <vector>

// A list of places in the open book, over the page: its chapters, found while it was laid out, or
// its bookmarks. Each shows its per cent and its title or the first words of its line; B goes
// there, L and R move a screen, on a bookmark A removes it, X goes back to the reader's menu.
class PlacesState : public ReaderListScreen {
public:
    enum Kind {
        CHAPTERS,
        BOOKMARKS
    };

    explicit PlacesState(Kind kind);

    void on_button_down(int button);
    void refresh();

    // The byte offsets of the places listed, top to bottom.
    const std::vector<uint32_t>& get_places() const { return places; }

protected:
    void draw_header(SDL_Surface* target);

private:
    void list_chapters();
    void list_bookmarks();

    Kind kind;
    std::vector<uint32_t> places;
};
