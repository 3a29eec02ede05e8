#pragma once

// The screen ids the engine is started and switched with. STATE_COUNT, their number, sizes the
// engine: a new screen takes the place just before it.
enum StateId {
    STATE_MENU = 0,
    STATE_SELECTOR = 1,
    STATE_LOADING = 2,
    STATE_READER = 3,
    STATE_PREFERENCES = 4,
    STATE_CHOOSE_FONT = 5,
    STATE_HISTORY = 6,
    STATE_CHOOSE_LANG = 7,
    STATE_CHOOSE_SKIN = 8,
    STATE_COUNT
};
