#pragma once

#include <cstdio>
#include <string>

// The ids of the interface texts, in the order of a language file's lines; TR_COUNT is their number.
// A new text takes the place just before TR_COUNT.
enum TranslationId {
    TR_LANGUAGE_NAME = 0,
    TR_MENU_OPEN = 1,
    TR_MENU_HISTORY = 2,
    TR_MENU_PREFERENCES = 3,
    TR_MENU_EXIT = 4,
    TR_PREFS_HELP_CHANGED = 5,
    TR_PREFS_HELP_SAVED = 6,
    TR_PREFS_MARGIN = 7,
    TR_PREFS_JUSTIFY = 8,
    TR_PREFS_INDENT = 9,
    TR_PREFS_STATUS = 10,
    TR_PREFS_CHOOSE_HINT = 11,
    TR_CHOOSER_HELP = 12,
    TR_HISTORY_HELP = 13,
    TR_LOADING = 14,
    TR_MENU_HELP = 15,
    TR_PREFS_FONT = 16,
    TR_SELECTOR_HELP_TEXT_ONLY = 17,
    TR_SELECTOR_HELP_ALL = 18,
    TR_CHECKBOX_HINT_OFF = 19,
    TR_CHECKBOX_HINT_ON = 20,
    TR_FILE_HINT_UP = 21,
    TR_FILE_HINT_NO_ENCODING = 22,
    TR_FILE_ENCODING = 23,
    TR_RESERVED_24 = 24,
    TR_FONT_PREVIEW_HINT = 25,
    TR_PREFS_LANGUAGE = 26,
    TR_SLIDER_HINT = 27,
    TR_HISTORY_FOLDER = 28,
    TR_HISTORY_PERCENT = 29,
    TR_PREFS_SKIN = 30,
    TR_READER_GO_TO,
    TR_READER_BEGINNING,
    TR_READER_END,
    TR_READER_CHAPTERS,
    TR_READER_BOOKMARKS,
    TR_READER_ADD_BOOKMARK,
    TR_READER_REMOVE_BOOKMARK,
    TR_READER_ENCODING,
    TR_READER_SMALLER_TYPE,
    TR_READER_LARGER_TYPE,
    TR_READER_BACK,
    TR_READER_MENU_HELP,
    TR_GO_TO_HELP,
    TR_CHAPTERS_HELP,
    TR_BOOKMARKS_HELP,
    TR_BACK_HELP,
    TR_NO_CHAPTERS,
    TR_NO_BOOKMARKS,
    TR_BOOKMARK_ADDED,
    TR_BOOKMARK_REMOVED,
    TR_BOOKMARK_EXISTS,
    TR_BOOKMARK_NOT_SAVED,
    TR_PREFS_RESUME,
    TR_PREFS_SORT_LISTS,
    TR_PREFS_TURN_SECONDS,
    TR_READER_TURNING,
    TR_PREFS_PARAGRAPHS,
    TR_PREFS_FIND_ENCODING,
    TR_READER_PARAGRAPHS_LINES,
    TR_READER_PARAGRAPHS_JOINED,
    TR_BOOKMARK_NOT_REMOVED,
    TR_PLACE_NOT_SAVED,
    TR_SETTINGS_NOT_SAVED,
    TR_BOOK_NOT_OPENED,
    TR_BOOK_LOST,
    TR_BOOK_TOO_BIG,
    TR_LAYOUT_KEPT,
    TR_PREFS_TRIM_LINE_STARTS,
    TR_READER_SEARCH,
    TR_READER_SEARCH_AGAIN,
    TR_READER_SEARCH_BACK,
    TR_READER_ALL_MATCHES,
    TR_KEYBOARD_HELP,
    TR_SEARCHING,
    TR_SEARCH_NOT_FOUND,
    TR_SEARCH_FROM_START,
    TR_SEARCH_FROM_END,
    TR_SEARCH_BLANK,
    TR_SEARCH_TOO_LONG,
    TR_SEARCH_STOPPED,
    TR_SEARCHES_NOT_SAVED,
    TR_SEARCHING_HELP,
    TR_COUNT
};

// The texts every language file has held from the start end before this id: one a file stops short of
// is empty. A text added later takes the built-in language's line when a language file stops short of
// it, so an older file never leaves a label blank.
const int TR_FIRST_ADDED = TR_PREFS_SKIN + 1;

// The interface texts of the current language, read from lang/<name>.lang.
class Translation {
public:
    static char* get(int id);
    static void set_lang(const std::string& name);
    // Loads the texts of the default language compiled into the program, for when no language
    // file can be read.
    static void set_builtin_lang();
    static void replace_special(std::string* line, const std::string& placeholder, const std::string& replacement);

    // Takes every text from the lines of `file` (none when it is null) and tells the widgets that keep
    // texts to fetch them again. From `first_added` on, a line the file stops short of is the
    // built-in language's; set_lang and set_builtin_lang pass TR_FIRST_ADDED.
    static void read_strings(std::FILE* file, int first_added);

private:

    static std::string strings[TR_COUNT];
    static bool loaded;
};
