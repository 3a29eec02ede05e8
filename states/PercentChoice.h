#pragma once

// The per cent a reader picks to go to: Left and Right move it by one, L and R by ten, always
// within 0 to 100.
class PercentChoice {
public:
    explicit PercentChoice(int start);

    // Moves the choice for a pad button; true when it changed.
    bool on_button(int button);
    int get() const { return value; }
    void set(int start);

private:
    int value;
};
