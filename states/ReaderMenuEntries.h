#pragma once

#include "data/Translation.h"

// What an entry of the reader's menu does.
enum ReaderAction {
    READER_GO_TO,
    READER_SEARCH,
    READER_SEARCH_AGAIN,
    READER_SEARCH_BACK,
    READER_ALL_MATCHES,
    READER_BEGINNING,
    READER_END,
    READER_CHAPTERS,
    READER_BOOKMARKS,
    READER_BOOKMARK_HERE,
    READER_PARAGRAPHS,
    READER_ENCODING,
    READER_SMALLER_TYPE,
    READER_LARGER_TYPE,
    READER_BACK
};

// One entry of the reader's menu: what it does, its text, and its text while the thing it switches
// is on (the bookmark at the top line is there, the book's lines are joined); -1 when it switches
// nothing.
struct ReaderMenuEntry {
    ReaderAction action;
    int text;
    int text_when_on;
};

// The reader's menu, top to bottom. Entries that cannot act (no smaller type in the font's family)
// or no wrapped lines to join, no search made to repeat) are left out when the menu is shown.
const ReaderMenuEntry READER_MENU[] = {
    { READER_GO_TO, TR_READER_GO_TO, -1 },
    { READER_SEARCH, TR_READER_SEARCH, -1 },
    { READER_SEARCH_AGAIN, TR_READER_SEARCH_AGAIN, -1 },
    { READER_SEARCH_BACK, TR_READER_SEARCH_BACK, -1 },
    { READER_ALL_MATCHES, TR_READER_ALL_MATCHES, -1 },
    { READER_BEGINNING, TR_READER_BEGINNING, -1 },
    { READER_END, TR_READER_END, -1 },
    { READER_CHAPTERS, TR_READER_CHAPTERS, -1 },
    { READER_BOOKMARKS, TR_READER_BOOKMARKS, -1 },
    { READER_BOOKMARK_HERE, TR_READER_ADD_BOOKMARK, TR_READER_REMOVE_BOOKMARK },
    { READER_PARAGRAPHS, TR_READER_PARAGRAPHS_LINES, TR_READER_PARAGRAPHS_JOINED },
    { READER_ENCODING, TR_READER_ENCODING, -1 },
    { READER_SMALLER_TYPE, TR_READER_SMALLER_TYPE, -1 },
    { READER_LARGER_TYPE, TR_READER_LARGER_TYPE, -1 },
    { READER_BACK, TR_READER_BACK, -1 },
};

const int READER_MENU_SIZE = sizeof READER_MENU / sizeof READER_MENU[0];
