#pragma once

#include "core/AppState.h"
#include <SDL.h>

// Owns the screens, runs the one main loop and turns key and pad presses into button codes.
class AppEngine {
public:
    explicit AppEngine(int count);
    ~AppEngine();

    // Takes `state` into slot `id` and runs its init. Refuses, storing nothing and leaving the state
    // to the caller, an id outside the engine's count or one that holds a screen already.
    bool add_state(AppState* state, int id);
    void start(int initial_state);
    void change_to_state(int id);
    void stop();

    // start() is begin(), then run_pass() and rest() in turn until run_pass() returns false;
    // tools drive the pieces directly.
    void begin(int initial_state);
    bool run_pass();
    void rest();

    int get_current_state() const { return current_state; }
    // The screen shown before the current one, for a screen that goes back to where it came from.
    int get_previous_state() const { return previous_state; }
    int get_next_state() const { return next_state; }
    bool is_stopped() const { return stopped; }

    // The button code a desktop key stands for, or -1 for a key the pad has no button for.
    static int button_for_key(int sdl_key);

    // The longest the loop sleeps between two passes.
    static const Uint32 IDLE_STEP_MS = 10;

private:
    AppEngine(const AppEngine&);
    AppEngine& operator=(const AppEngine&);

    void deliver_events();
    static bool event_waiting();

    AppState** states;
    int state_count;
    int current_state;
    int previous_state;
    int next_state;
    bool stopped;
    bool first_pass;
};
