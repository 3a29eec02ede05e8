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

    void think(bool first_pass);
    void on_button_down(int button);
    void refresh();

    // The byte offsets of the places listed, top to bottom.
    const std::vector<uint32_t>& get_places() const { return places; }

protected:
    void draw_header(SDL_Surface* target);

private:
    void list_chapters();
    void list_bookmarks();

    // While the book is laid out, the chapters found so far, listed again as more are found, and
    // how far the search has come, in the title.
    int laid_out_percent() const;
    void follow_layout();

    Kind kind;
    std::vector<uint32_t> places;
    size_t chapters_listed;
    int percent_shown;
    bool current_listed;
};
