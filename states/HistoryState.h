#pragma once

#include "states/ListScreen.h"

#include <string>
#include <vector>

// Lists the recently read files, newest first, and reopens the chosen one where it was left.
class HistoryState : public ListScreen {
public:
    HistoryState();

    void on_button_down(int button);
    void refresh();

    // Whether a listed name gets the text icon: at least one byte before a lower-case ".txt".
    static bool shows_text_icon(const std::string& name);

private:
    // The stored path of each listed file, in list order (the list's entries come after the
    // title and the gap).
    std::vector<std::string> paths;
};
