#pragma once

#include "gui/BasicWidget.h"
#include <string>

// A language of the lang folder, shown by its name.
class LangWidget : public BasicWidget {
public:
    explicit LangWidget(const std::string& name);

    std::string get_name() const { return name; }
    bool is_selectable() { return true; }

private:
    std::string name;
};
