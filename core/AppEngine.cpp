#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/InputSeam.h"
#include <SDL.h>
#include <cstddef>

namespace {

struct KeyButton {
    int key;
    int button;
};

// The desktop keys that stand in for the pad's buttons.
const KeyButton key_table[] = {
    { SDLK_UP, BUTTON_UP },
    { SDLK_DOWN, BUTTON_DOWN },
    { SDLK_LEFT, BUTTON_LEFT },
    { SDLK_RIGHT, BUTTON_RIGHT },
    { SDLK_RETURN, BUTTON_START },
    { SDLK_ESCAPE, BUTTON_SELECT },
    { SDLK_l, BUTTON_L },
    { SDLK_r, BUTTON_R },
    { SDLK_a, BUTTON_A },
    { SDLK_b, BUTTON_B },
    { SDLK_x, BUTTON_X },
    { SDLK_y, BUTTON_Y },
    // "+" is Shift and "=" on a US keyboard: either, and the keypad's, stand for Volume +.
    { SDLK_PLUS, BUTTON_VOLUP },
    { SDLK_EQUALS, BUTTON_VOLUP },
    { SDLK_KP_PLUS, BUTTON_VOLUP },
    { SDLK_MINUS, BUTTON_VOLDOWN },
    { SDLK_KP_MINUS, BUTTON_VOLDOWN },
};

}

const Uint32 AppEngine::IDLE_STEP_MS;

AppEngine::AppEngine(int count)
    : states(new AppState*[count])
    , state_count(count)
    , current_state(0)
    , previous_state(0)
    , next_state(-1)
    , stopped(false)
    , first_pass(true)
{
    for (int i = 0; i < count; ++i)
        states[i] = NULL;
}

AppEngine::~AppEngine()
{
    for (int i = 0; i < state_count; ++i)
        delete states[i];
    delete[] states;
}

bool AppEngine::add_state(AppState* state, int id)
{
    if (id < 0 || id >= state_count || states[id] != NULL)
        return false;
    states[id] = state;
    state->init(this);
    return true;
}

int AppEngine::button_for_key(int sdl_key)
{
    for (size_t i = 0; i < sizeof key_table / sizeof key_table[0]; ++i) {
        if (key_table[i].key == sdl_key)
            return key_table[i].button;
    }
    return -1;
}

void AppEngine::start(int initial_state)
{
    begin(initial_state);
    while (run_pass())
        rest();
}

void AppEngine::begin(int initial_state)
{
    current_state = initial_state;
    previous_state = initial_state;
    next_state = -1;
    stopped = false;
    first_pass = true;
}

bool AppEngine::run_pass()
{
    states[current_state]->think(first_pass);
    first_pass = false;
    deliver_events();
    if (next_state >= 0) {
        previous_state = current_state;
        current_state = next_state;
        next_state = -1;
        first_pass = true;
    }
    return !stopped;
}

// Sleeps until the next pass unless something needs one now: a screen just entered, an event
// waiting, or the current screen's own work falling due. One sleep is never longer than the idle
// step, so a press waits at most that long and every screen still thinks that often.
void AppEngine::rest()
{
    if (stopped || first_pass || event_waiting())
        return;
    Uint32 ms = states[current_state]->rest_limit();
    if (ms > IDLE_STEP_MS)
        ms = IDLE_STEP_MS;
    if (ms > 0)
        InputSeam::sleep(ms);
}

bool AppEngine::event_waiting()
{
    SDL_PumpEvents();
    SDL_Event event;
    return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0;
}

// Presses become button codes for the current screen, unless a screen takes a desktop key as it is. A quit request (the window's close button,
// or SIGTERM, which SDL turns into one) lets the current screen keep what it must, then ends the
// loop as the menu's exit entry does; releases and everything else are dropped.
void AppEngine::deliver_events()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_KEYDOWN) {
            if (states[current_state]->on_key(event.key.keysym.sym, event.key.keysym.unicode))
                continue;
            int button = button_for_key(event.key.keysym.sym);
            if (button >= 0)
                states[current_state]->on_button_down(button);
        } else if (event.type == SDL_JOYBUTTONDOWN) {
            states[current_state]->on_button_down(event.jbutton.button);
        } else if (event.type == SDL_QUIT) {
            states[current_state]->on_quit();
            stop();
        }
    }
}

void AppEngine::change_to_state(int id)
{
    next_state = id;
}

void AppEngine::stop()
{
    stopped = true;
}
