#pragma once

#include <SDL.h>
#include <vector>

class Widget;

// The scrolling list of entries every list screen is built from; it owns its entries.
class Gui {
public:
    Gui(int x, int y, int w, int h);
    ~Gui();

    void add_widget(Widget* widget);
    void clear();
    void draw(SDL_Surface* surface);
    void on_button_down(int button);
    void on_button_up(int button);
    int get_selected() const { return selected; }
    // The selected entry, or null when nothing is selected.
    Widget* get_selected_widget() const;
    void set_selected(int index);
    int get_widget_count() const { return static_cast<int>(widgets.size()); }
    Widget* get_widget(int index) const { return widgets[index]; }

private:
    std::vector<Widget*> widgets;
    int selected;
    int x;
    int y;
    int w;
    int h;

    Gui(const Gui&);
    Gui& operator=(const Gui&);
};
