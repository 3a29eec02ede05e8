#pragma once

#include "gui/BasicWidget.h"
#include <string>

// An integer setting within a range, raised with R and lowered with L.
class SliderWidget : public BasicWidget {
public:
    SliderWidget(const std::string& label, int min, int max);

    void set_value(int v);
    int get_value() const { return value; }
    void inc_value(int delta);
    bool on_button_down(int button);
    bool on_button_up(int) { return false; }

private:
    int min;
    int max;
    int value;
    std::string label;
    char title_buffer[64];
};
