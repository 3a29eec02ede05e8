#pragma once

#include "core/AppState.h"

#include <string>
#include <vector>

class Gui;

// Lists the recently read files, newest first, and reopens the chosen one where it was left.
class HistoryState : public AppState {
public:
    HistoryState() = default;
    ~HistoryState() override;
    HistoryState(const HistoryState&) = delete;
    HistoryState& operator=(const HistoryState&) = delete;

    void on_init() override;
    void on_button_down(int button) override;
    void on_button_up(int) override { }
    void think(bool first_pass) override;

    void refresh();
    void redraw();

    const Gui* get_gui() const { return gui; }
    const char* get_help() const { return help; }

    // Whether a listed name gets the text icon: at least one byte before a lower-case ".txt".
    static bool shows_text_icon(const std::string& name);

private:
    const char* help { nullptr };
    Gui* gui { nullptr };
    // The stored path of each listed file, in list order (the list's entries come after the
    // title and the gap).
    std::vector<std::string> paths;
};
