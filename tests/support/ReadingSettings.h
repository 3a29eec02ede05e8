#pragma once

#include "data/OptionTable.h"

// The program's options followed by one setting of each kind kept in reading.cfg, added the way
// later settings are: one entry each in a table.
namespace reading_settings {

enum {
    FLAG = OPTION_COUNT, // "turning", default 0, labelled as justification
    NUMBER,              // "seconds", 5 to 60, default 30, labelled as the margin
    NAME,                // "paragraphs", default "blank", labelled as the font, no chooser
    COUNT
};

OptionTable table();

}
