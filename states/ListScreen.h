#pragma once

#include "core/AppState.h"

class Gui;

// Base of the screens built around one scrolling list: owns the list and the help line, fills the
// list afresh on every visit and draws the frame (background, header, list, help line) in one place.
class ListScreen : public AppState {
public:
    ~ListScreen();

    void on_init();
    void think(bool first_pass);

    // Builds the list and the help line again; called on the first pass of every visit.
    virtual void refresh() = 0;
    void redraw();

    const Gui* get_gui() const { return gui; }
    // The help line the screen shows now; none is drawn while it is null.
    virtual const char* get_help() const { return help; }

protected:
    // The place of the list on the screen.
    ListScreen(int list_x, int list_y, int list_w, int list_h);

    // Draws what stands between the background and the list, such as a title; nothing by default.
    virtual void draw_header(SDL_Surface*) { }

    Gui* gui;
    const char* help;

private:
    int list_x;
    int list_y;
    int list_w;
    int list_h;

    ListScreen(const ListScreen&);
    ListScreen& operator=(const ListScreen&);
};
