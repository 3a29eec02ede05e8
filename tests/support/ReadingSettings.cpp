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
    return { specs.data(), static_cast<int>(specs.size()) };
}

std::string program_defaults()
{
    std::string lines;
    for (int option = 0; option < OPTION_COUNT; option++) {
        const OptionSpec& spec = option_table::spec(option);
        if (spec.file != KEPT_IN_READING_CFG)
            continue;
        lines += std::string(spec.name) + " ";
        lines += spec.kind == OPTION_NAME ? std::string(spec.default_name) : std::to_string(spec.default_number);
        lines += "\n";
    }
    return lines;
}

}
