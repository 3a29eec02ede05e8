#pragma once

// The character codes that the small interface font draws as pictures of the pad's buttons and
// directions (not button numbers: those are in core/Buttons.h). The lettered buttons are fullwidth
// letters, then come six arrows; the long form of the glyph table holds them in the order of GLYPH_BUTTONS.
const wchar_t GLYPH_BUTTON_A = 0xFF21;
const wchar_t GLYPH_BUTTON_B = 0xFF22;
const wchar_t GLYPH_BUTTON_X = 0xFF38;
const wchar_t GLYPH_BUTTON_Y = 0xFF39;
const wchar_t GLYPH_BUTTON_L = 0xFF2C;
const wchar_t GLYPH_BUTTON_R = 0xFF32;
const wchar_t GLYPH_BUTTON_SELECT = 0xFF53;
const wchar_t GLYPH_BUTTON_START = 0xFF33;
const wchar_t GLYPH_ARROW_LEFT = 0x2190;
const wchar_t GLYPH_ARROW_RIGHT = 0x2192;
const wchar_t GLYPH_ARROW_DOWN = 0x2193;
const wchar_t GLYPH_ARROW_UP = 0x2191;
const wchar_t GLYPH_WHITE_ARROW_UP = 0x21E7;
const wchar_t GLYPH_WHITE_ARROW_DOWN = 0x21E9;

const int GLYPH_BUTTON_COUNT = 14;
const wchar_t GLYPH_BUTTONS[GLYPH_BUTTON_COUNT] = { GLYPH_BUTTON_A, GLYPH_BUTTON_B, GLYPH_BUTTON_X,
    GLYPH_BUTTON_Y, GLYPH_BUTTON_L, GLYPH_BUTTON_R, GLYPH_BUTTON_SELECT, GLYPH_BUTTON_START, GLYPH_ARROW_LEFT,
    GLYPH_ARROW_RIGHT, GLYPH_ARROW_DOWN, GLYPH_ARROW_UP, GLYPH_WHITE_ARROW_UP, GLYPH_WHITE_ARROW_DOWN };
