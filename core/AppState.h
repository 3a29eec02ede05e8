#pragma once

#include <SDL.h>
#include <cstddef>

class AppEngine;

// Base of every screen: the engine hands it button presses and one think() per pass.
class AppState {
public:
    AppState() : engine(NULL) { }
    virtual ~AppState() { }
    virtual void on_init() { }
    virtual void on_button_down(int) { }
    virtual void on_button_up(int) { }
    virtual void think(bool) { }
    // A desktop key, before it stands for a pad button: `typed` is the character it types (0 for
    // none). True when the screen took it, which then is no button press.
    virtual bool on_key(int /*sdl_key*/, unsigned short /*typed*/) { return false; }
    // The program is asked to end (the window closed, SIGTERM): a screen keeps what must not be
    // lost; the loop ends after this pass.
    virtual void on_quit() { }
    // How many milliseconds may pass before think() has work to do again without a press; a
    // screen that only answers presses never needs it sooner than the engine's idle step.
    virtual Uint32 rest_limit() const { return NO_REST_LIMIT; }

    static const Uint32 NO_REST_LIMIT = 0xFFFFFFFFu;

    void init(AppEngine* owner);

protected:
    AppEngine* engine;
};
