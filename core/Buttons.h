#pragma once

// The pad's button codes, as the current screen receives them.
enum Button {
    BUTTON_UP = 0,
    BUTTON_UPLEFT = 1,
    BUTTON_LEFT = 2,
    BUTTON_DOWNLEFT = 3,
    BUTTON_DOWN = 4,
    BUTTON_DOWNRIGHT = 5,
    BUTTON_RIGHT = 6,
    BUTTON_UPRIGHT = 7,
    BUTTON_START = 8,
    BUTTON_SELECT = 9,
    BUTTON_R = 10,
    BUTTON_L = 11,
    BUTTON_A = 12,
    BUTTON_B = 13,
    BUTTON_Y = 14,
    BUTTON_X = 15,
    BUTTON_VOLUP = 16,
    BUTTON_VOLDOWN = 17,
    BUTTON_CLICK = 18
};
