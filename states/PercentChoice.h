#pragma once

// The per cent a reader picks to go to, in hundredths so that it can start exactly where the
// reader is: Left and Right move it to the whole per cent below or above, L and R ten whole per
// cent, always within 0 to 100.
class PercentChoice {
public:
    explicit PercentChoice(int start);
    // Moves the choice for a pad button; true when it changed.
    bool on_button(int button);
    // The whole per cent chosen, rounded down.
    int get() const { return hundredths / 100; }
    int get_hundredths() const { return hundredths; }
    void set(int start);
    void set_hundredths(int start);

private:
    int hundredths;
};
