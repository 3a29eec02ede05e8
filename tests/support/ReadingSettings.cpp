#include "support/ReadingSettings.h"

#include "data/Translation.h"

#include <vector>

namespace reading_settings {

OptionTable table()
{
    static std::vector<OptionInfo> entries;
    if (entries.empty()) {
        const OptionTable program = option_table::program();
        entries.assign(program.entries, program.entries + program.count);
        entries.push_back({ "turning", OPTION_FLAG, KEPT_IN_READING_CFG, 0, "", 0, 1, TR_PREFS_JUSTIFY, NO_CHOOSER });
        entries.push_back({ "seconds", OPTION_NUMBER, KEPT_IN_READING_CFG, 30, "", 5, 60, TR_PREFS_MARGIN, NO_CHOOSER });
        entries.push_back(
            { "paragraphs", OPTION_NAME, KEPT_IN_READING_CFG, 0, "blank", 0, 0, TR_PREFS_FONT, NO_CHOOSER });
    }
    return { entries.data(), static_cast<int>(entries.size()) };
}

std::string program_defaults()
{
    std::string lines;
    for (int option = 0; option < OPTION_COUNT; option++) {
        const OptionInfo& info = option_table::info(option);
        if (info.file != KEPT_IN_READING_CFG)
            continue;
        lines += std::string(info.name) + " ";
        lines += info.kind == OPTION_NAME ? std::string(info.default_name) : std::to_string(info.default_number);
        lines += "\n";
    }
    return lines;
}

}
