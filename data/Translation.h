#pragma once

#include <cstdio>
#include <string>

// The ids of the 31 interface texts.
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
    TR_COUNT = 31
};

// The interface texts of the current language, read from lang/<name>.lang.
class Translation {
public:
    static char* get(int id);
    static void set_lang(const std::string& name);
    // Loads the texts of the default language compiled into the program, for when no language
    // file can be read.
    static void set_builtin_lang();
    static void replace_special(std::string* line, const std::string& placeholder, const std::string& replacement);

private:
    static void read_strings(std::FILE* file);

    static std::string strings[TR_COUNT];
    static bool loaded;
};
