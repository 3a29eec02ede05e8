#pragma once

#include "core/AppState.h"

// Shows the loading message while the document font and the document are loaded, puts the
// document back where the history says it was left, and hands over to the reader.
class LoadingState : public AppState {
public:
    LoadingState() = default;

    void on_init() override { }
    void on_button_down(int) override { }
    void on_button_up(int) override { }
    void think(bool first_pass) override;

    void redraw();

    const char* get_message() const { return message; }

private:
    void restore_position();

    const char* message { nullptr };
};
