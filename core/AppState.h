#pragma once

class AppEngine;

// Base of every screen: the engine hands it button presses and one think() per pass.
class AppState {
public:
    AppState() = default;
    virtual ~AppState() = default;
    virtual void on_init() { }
    virtual void on_button_down(int) { }
    virtual void on_button_up(int) { }
    virtual void think(bool) { }

    void init(AppEngine* owner);

protected:
    AppEngine* engine { nullptr };
};
