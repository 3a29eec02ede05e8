/*
 * Points the seam's four functions at SDL during static initialisation, so the program reads SDL
 * unless a test swaps them; use_sdl puts back the same four.
 */
#include "core/InputSeam.h"
#include "core/Shared.h"

namespace {

Uint32 sdl_ticks()
{
    return SDL_GetTicks();
}

void sdl_sleep(Uint32 ms)
{
    SDL_Delay(ms);
}

bool sdl_key_held(int sdl_key)
{
    int count = 0;
    Uint8* keys = SDL_GetKeyState(&count);
    // A null key array, or a key code outside the array SDL returned, reads as not held.
    return keys && sdl_key >= 0 && sdl_key < count && keys[sdl_key];
}

bool sdl_pad_held(int button)
{
    // A pad that failed to open is never held.
    return shared::joystick && SDL_JoystickGetButton(shared::joystick, button);
}

}

Uint32 (*InputSeam::ticks)() = sdl_ticks;
void (*InputSeam::sleep)(Uint32) = sdl_sleep;
bool (*InputSeam::key_held)(int) = sdl_key_held;
bool (*InputSeam::pad_held)(int) = sdl_pad_held;

void InputSeam::use_sdl()
{
    ticks = sdl_ticks;
    sleep = sdl_sleep;
    key_held = sdl_key_held;
    pad_held = sdl_pad_held;
}
