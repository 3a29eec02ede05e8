#pragma once

#include <SDL.h>

// Where held buttons and the millisecond clock are read from, and how the main loop sleeps;
// tests put their own functions here.
struct InputSeam {
    static Uint32 (*ticks)();
    static void (*sleep)(Uint32 ms);
    static bool (*key_held)(int sdl_key);
    static bool (*pad_held)(int button);

    // Back to SDL's clock, sleep, keyboard state and pad joystick.
    static void use_sdl();
};
