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
    STATE_READER_MENU = 9,
    STATE_GO_TO = 10,
    STATE_CHAPTERS = 11,
    STATE_BOOKMARKS = 12,
    STATE_KEYBOARD = 13,
    STATE_SEARCHING = 14,
    STATE_MATCHES = 15,
    STATE_COUNT
};
