#pragma once

#include "core/AppState.h"
#include "states/HoldRepeat.h"

class Gui;

// Base of the screens built around one scrolling list: owns the list and the help line, fills the
// list afresh on every visit and draws the frame (background, header, list, help line) in one place.
// Up and Down held in the list repeat as presses of their own.
class ListScreen : public AppState {
public:
    ~ListScreen();

    void on_init();
    void think(bool first_pass);
    Uint32 rest_limit() const;

    // Builds the list and the help line again; called on the first pass of every visit.
    virtual void refresh() = 0;
    void redraw();

    const Gui* get_gui() const { return gui; }
    // The help line the screen shows now; none is drawn while it is null.
    virtual const char* get_help() const { return help; }

protected:
    // The place of the list on the screen.
    ListScreen(int list_x, int list_y, int list_w, int list_h);

    // Draws what the list stands on: the skin's background by default.
    virtual void draw_backdrop(SDL_Surface* target);
    // Draws what stands between the background and the list, such as a title; nothing by default.
    virtual void draw_header(SDL_Surface*) { }

    Gui* gui;
    const char* help;

private:
    // BUTTON_DOWN or BUTTON_UP while held (Down when both are), -1 when neither.
    static int held_direction();
    void repeat_held_button();

    int list_x;
    int list_y;
    int list_w;
    int list_h;
    // The direction button held at the last pass, and when it repeats.
    int held_button;
    HoldRepeat repeat;

    ListScreen(const ListScreen&);
    ListScreen& operator=(const ListScreen&);
};
