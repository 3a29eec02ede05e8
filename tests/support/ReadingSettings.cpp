/*
 * Builds, once per process, the program's options followed by three reading.cfg settings, in the
 * order of the header's FLAG, NUMBER and NAME.
 */
#include "support/ReadingSettings.h"

#include "data/Translation.h"

#include <vector>

namespace reading_settings {

OptionTable table()
{
    static std::vector<OptionSpec> specs;
    if (specs.empty()) {
        const OptionTable program = option_table::program();
        specs.assign(program.specs, program.specs + program.count);
        specs.push_back({ "turning", OPTION_FLAG, KEPT_IN_READING_CFG, 0, "", 0, 1, TR_PREFS_JUSTIFY, NO_CHOOSER });
        specs.push_back({ "seconds", OPTION_NUMBER, KEPT_IN_READING_CFG, 30, "", 5, 60, TR_PREFS_MARGIN, NO_CHOOSER });
        specs.push_back(
            { "paragraphs", OPTION_NAME, KEPT_IN_READING_CFG, 0, "blank", 0, 0, TR_PREFS_FONT, NO_CHOOSER });
    }
    // The table points into the static vector, which stays filled until exit.
    return { specs.data(), static_cast<int>(specs.size()) };
}

}
