// vellum.cfg and reading.cfg from any bytes: whatever is read back is saved and reads back the same.
#include "FuzzSupport.h"
#include "data/Options.h"

#include <vector>

namespace {

// The program's options and, as later settings will be added, one of each kind kept in reading.cfg.
OptionTable fuzzed_table()
{
    static std::vector<OptionSpec> specs;
    if (specs.empty()) {
        const OptionTable program = option_table::program();
        specs.assign(program.specs, program.specs + program.count);
        specs.push_back({ "turning", OPTION_FLAG, KEPT_IN_READING_CFG, 0, "", 0, 1, NO_ENTRY, NO_CHOOSER });
        specs.push_back({ "seconds", OPTION_NUMBER, KEPT_IN_READING_CFG, 30, "", 5, 60, NO_ENTRY, NO_CHOOSER });
        specs.push_back({ "paragraphs", OPTION_NAME, KEPT_IN_READING_CFG, 0, "blank", 0, 0, NO_ENTRY, NO_CHOOSER });
    }
    return { specs.data(), static_cast<int>(specs.size()) };
}

// Every option of the table, whichever file keeps it.
bool same(const Options& a, const Options& b)
{
    for (int option = 0; option < a.get_table().count; option++) {
        if (a.get_number(option) != b.get_number(option) || a.get_name(option) != b.get_name(option))
            return false;
    }
    return true;
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::enter_scratch_folder();
    return 0;
}

// The same bytes go into both files: each reader skips what it does not know.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_support::write_file(Options::VELLUM_FILE, data, size);
    fuzz_support::write_file(Options::READING_FILE, data, size);
    Options read(fuzzed_table());
    read.load();
    fuzz_support::require(!read.has_changed(), "a loaded file holds no change");
    read.save();
    Options again(fuzzed_table());
    again.load();
    fuzz_support::require(same(read, again), "what was read is saved and read back unchanged");
    return 0;
}
