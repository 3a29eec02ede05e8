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

    // start() is begin() followed by run_pass() until it returns false; tools drive the two directly.
    void begin(int initial_state);
    bool run_pass();

    int get_current_state() const { return current_state; }
    int get_next_state() const { return next_state; }
    bool is_stopped() const { return stopped; }

    // The button code a desktop key stands for, or -1 for a key the pad has no button for.
    static int button_for_key(int sdl_key);

private:
    void deliver_events();

    AppState** states { nullptr };
    int state_count { 0 };
    int current_state { 0 };
    int next_state { -1 };
    bool stopped { false };
    bool first_pass { true };
};
