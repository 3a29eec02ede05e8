#pragma once

#include "core/AppState.h"
#include "states/LoadingBar.h"

#include <cstddef>

// Shows the loading message while the document font and the document are loaded, puts the
// document back where the history says it was left, and hands over to the reader.
class LoadingState : public AppState {
public:
    LoadingState();

    void on_init() { }
    void on_button_down(int) { }
    void on_button_up(int) { }
    void think(bool first_pass);

    void redraw();

    const char* get_message() const { return message; }
    // What is said of a book that could not be opened, for a Text::LoadResult.
    static int failure_text(int result);
    const LoadingBar& get_bar() const { return bar; }

private:
    void restore_position();
    // The document's progress report: redraws the screen when the bar has changed.
    static void on_progress(void* self, size_t done, size_t total);

    const char* message;
    LoadingBar bar;
};
