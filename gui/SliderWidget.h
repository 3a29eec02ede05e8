#pragma once

#include "gui/BasicWidget.h"
#include <string>

class Options;

// An integer setting within a range, raised with R and lowered with L. It keeps its own value, or
// edits a number of the options in place.
class SliderWidget : public BasicWidget {
public:
    SliderWidget(const std::string& label, int min, int max);
    // Bound to the number `option` of `options`, within the option's range: shows it whenever
    // drawn and changes it on L and R. A value outside the range shows as the nearer end.
    SliderWidget(const std::string& label, Options* options, int option);

    void set_value(int v);
    int get_value() const;
    void inc_value(int delta);
    bool on_button_down(int button);
    bool on_button_up(int) { return false; }
    int draw(SDL_Surface* surface, int x, int y, int w, bool selected);

private:
    int clamped(int v) const;
    void show(int v);

    int min;
    int max;
    int value;
    std::string label;
    char title_buffer[64];
    Options* options;
    int option;
};
