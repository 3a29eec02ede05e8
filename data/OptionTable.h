#pragma once

// What the user can set, each option described once: the description drives reading and saving
// the two settings files, the entries of the preferences screen, and the tests.

// What an option holds.
enum OptionKind {
    OPTION_FLAG,   // on or off, kept as 1 or 0
    OPTION_NUMBER, // an integer within the option's range
    OPTION_NAME    // a word, such as the name of a font, language or skin
};

// The file that keeps an option. vellum.cfg holds its values one after another in the table's order
// and never grows; reading.cfg holds one `name value` per line.
enum OptionFile {
    KEPT_IN_VELLUM_CFG,
    KEPT_IN_READING_CFG
};

struct OptionInfo {
    // The option's name in reading.cfg, in tests and in messages.
    const char* name;
    OptionKind kind;
    OptionFile file;
    // Flags and numbers start at the number, names at the name.
    int default_number;
    const char* default_name;
    // The numbers the preferences offer and reading.cfg accepts. vellum.cfg takes any integer.
    int min;
    int max;
    // The text id of the option's label in the preferences; NO_ENTRY keeps it off that screen.
    int label;
    // For names: the screen that picks one from a list; NO_CHOOSER for the others.
    int chooser;
};

const int NO_ENTRY = -1;
const int NO_CHOOSER = -1;

// The program's options; the first seven are vellum.cfg's, in its order.
enum OptionId {
    OPTION_JUSTIFY,
    OPTION_INDENT,
    OPTION_SHOWSTATUS,
    OPTION_MARGIN,
    OPTION_FONT,
    OPTION_LANG,
    OPTION_SKIN,
    // Books opened from the file list start where they were left (1) or at their beginning (0).
    OPTION_RESUME,
    // Lists in sorted order (1) or in the card's order (0).
    OPTION_SORT_LISTS,
    // Seconds between the pages of the automatic page turn.
    OPTION_TURN_SECONDS,
    OPTION_PARAGRAPHS,
    OPTION_FIND_ENCODING,
    OPTION_TRIM_LINE_STARTS,
    OPTION_COUNT
};

// A list of option descriptions; the program has one, tests make their own.
struct OptionTable {
    const OptionInfo* entries;
    int count;
};

namespace option_table {
// The program's options, indexed by OptionId.
OptionTable program();
const OptionInfo& info(int id);
}
