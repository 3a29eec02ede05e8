#include "data/OptionTable.h"

#include "core/StateIds.h"
#include "data/Translation.h"

namespace {

// A new setting is one line here (reading.cfg's, after the last) and its label text.
const OptionInfo PROGRAM_OPTIONS[OPTION_COUNT] = {
    { "justify", OPTION_FLAG, KEPT_IN_VELLUM_CFG, 0, "", 0, 1, TR_PREFS_JUSTIFY, NO_CHOOSER },
    { "indent", OPTION_FLAG, KEPT_IN_VELLUM_CFG, 0, "", 0, 1, TR_PREFS_INDENT, NO_CHOOSER },
    { "showstatus", OPTION_FLAG, KEPT_IN_VELLUM_CFG, 1, "", 0, 1, TR_PREFS_STATUS, NO_CHOOSER },
    { "margin", OPTION_NUMBER, KEPT_IN_VELLUM_CFG, 0, "", 0, 20, TR_PREFS_MARGIN, NO_CHOOSER },
    { "font", OPTION_NAME, KEPT_IN_VELLUM_CFG, 0, "DejaVu_Serif", 0, 0, TR_PREFS_FONT, STATE_CHOOSE_FONT },
    { "lang", OPTION_NAME, KEPT_IN_VELLUM_CFG, 0, "Castellano", 0, 0, TR_PREFS_LANGUAGE, STATE_CHOOSE_LANG },
    { "skin", OPTION_NAME, KEPT_IN_VELLUM_CFG, 0, "Chocolate", 0, 0, TR_PREFS_SKIN, STATE_CHOOSE_SKIN },
    { "resume", OPTION_FLAG, KEPT_IN_READING_CFG, 0, "", 0, 1, TR_PREFS_RESUME, NO_CHOOSER },
    { "sortlists", OPTION_FLAG, KEPT_IN_READING_CFG, 0, "", 0, 1, TR_PREFS_SORT_LISTS, NO_CHOOSER },
    { "turnseconds", OPTION_NUMBER, KEPT_IN_READING_CFG, 20, "", 2, 120, TR_PREFS_TURN_SECONDS, NO_CHOOSER },
    // Paragraphs: one per line (0), or a wrapped book's lines joined into paragraphs (1).
    { "join_paragraphs", OPTION_FLAG, KEPT_IN_READING_CFG, 0, "", 0, 1, TR_PREFS_PARAGRAPHS, NO_CHOOSER },
    // Encoding: chosen by hand in the file list (0), or found from the file (1).
    { "find_encoding", OPTION_FLAG, KEPT_IN_READING_CFG, 0, "", 0, 1, TR_PREFS_FIND_ENCODING, NO_CHOOSER },
    // A line that begins where a line broke keeps the blanks after the break (0), or drops them (1).
    { "trim_line_starts", OPTION_FLAG, KEPT_IN_READING_CFG, 0, "", 0, 1, TR_PREFS_TRIM_LINE_STARTS, NO_CHOOSER },
};

}

namespace option_table {

OptionTable program()
{
    OptionTable table = { PROGRAM_OPTIONS, OPTION_COUNT };
    return table;
}

const OptionInfo& info(int id) { return PROGRAM_OPTIONS[id]; }

}
