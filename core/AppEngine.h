#pragma once

#include "core/AppState.h"

// Owns the screens, runs the one main loop and turns key and pad presses into button codes.
class AppEngine {
public:
    explicit AppEngine(int count);
    ~AppEngine();
    AppEngine(const AppEngine&) = delete;
    AppEngine& operator=(const AppEngine&) = delete;

    bool add_state(AppState* state, int id);
    void start(int initial_state);
    void change_to_state(int id);
    void stop();

    // The button code a desktop key stands for, or -1 for a key the pad has no button for.
    static int button_for_key(int sdl_key);

private:
    void run_pass();
    void deliver_events();

    AppState** states { nullptr };
    int state_count { 0 };
    int current_state { 0 };
    int next_state { -1 };
    bool stopped { false };
    bool first_pass { true };
};
