#include "data/Options.h"

#include "data/AtomicFile.h"
#include "data/IntText.h"
#include "data/ValueReader.h"
#include "data/WholeFile.h"

#include <cstdio>

const char* const Options::VELLUM_FILE = "vellum.cfg";
const char* const Options::READING_FILE = "reading.cfg";

Options::Options(const OptionTable& table)
    : table(table)
    , numbers(table.count)
    , names(table.count)
    , changed(true)
{
    for (int option = 0; option < table.count; option++)
        numbers[option] = table.entries[option].default_number;
}

void Options::set_default(int option)
{
    numbers[option] = table.entries[option].default_number;
    names[option] = table.entries[option].default_name;
}

void Options::load()
{
    for (int option = 0; option < table.count; option++)
        set_default(option);
    // A file that cannot be read, whether missing, a folder or failing part way, leaves every default.
    std::string contents;
    if (util::read_whole_file(VELLUM_FILE, &contents))
        read_vellum_cfg(contents);
    if (util::read_whole_file(READING_FILE, &contents))
        read_reading_cfg(contents);
    changed = false;
}

// The values follow one another however they are split into lines. The first value that cannot be
// read ends the reading; it and the later ones keep their defaults. Numbers are taken whole, in or
// out of the range the preferences offer.
void Options::read_vellum_cfg(const std::string& text)
{
    ValueReader reader(text);
    for (int option = 0; option < table.count; option++) {
        const OptionInfo& info = table.entries[option];
        if (info.file != KEPT_IN_VELLUM_CFG)
            continue;
        bool read = false;
        if (info.kind == OPTION_FLAG)
            read = reader.read_flag(&numbers[option]);
        else if (info.kind == OPTION_NUMBER)
            read = reader.read_int(&numbers[option]);
        else
            read = reader.read_name(&names[option]);
        if (!read)
            return;
    }
}

// Line by line: a line whose name is not one of the file's options is skipped, and a line whose
// value is missing, damaged or out of range gives its option the default. With two lines for one
// option, the later decides.
void Options::read_reading_cfg(const std::string& text)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        read_reading_line(text.substr(start, end - start));
        start = end + 1;
    }
}

void Options::read_reading_line(const std::string& line)
{
    ValueReader reader(line);
    std::string name;
    if (!reader.read_name(&name))
        return;
    const int option = find_in_reading_cfg(name);
    if (option < 0)
        return;
    const OptionInfo& info = table.entries[option];
    int number = 0;
    std::string word;
    bool good = false;
    if (info.kind == OPTION_FLAG)
        good = reader.read_flag(&number) && reader.at_end();
    else if (info.kind == OPTION_NUMBER)
        good = reader.read_int(&number) && reader.at_end() && number >= info.min && number <= info.max;
    else
        good = reader.read_rest(&word);
    set_default(option);
    if (good && info.kind == OPTION_NAME)
        names[option] = word;
    else if (good)
        numbers[option] = number;
}

int Options::find_in_reading_cfg(const std::string& name) const
{
    for (int option = 0; option < table.count; option++) {
        if (table.entries[option].file == KEPT_IN_READING_CFG && name == table.entries[option].name)
            return option;
    }
    return -1;
}

std::string Options::value_text(int option) const
{
    if (table.entries[option].kind == OPTION_NAME)
        return names[option];
    return util::int_text(numbers[option]);
}

bool Options::save()
{
    std::string vellum_cfg;
    std::string reading_cfg;
    for (int option = 0; option < table.count; option++) {
        if (table.entries[option].file == KEPT_IN_VELLUM_CFG)
            vellum_cfg += value_text(option) + "\n";
        else
            reading_cfg += std::string(table.entries[option].name) + " " + value_text(option) + "\n";
    }
    // Both files are written even when the first fails, so that each holds what it can.
    const bool vellum_written = util::write_file_atomically(VELLUM_FILE, vellum_cfg);
    const bool reading_written = util::write_file_atomically(READING_FILE, reading_cfg);

    std::printf("skin: %s\n", get_skin().c_str());
    std::fflush(stdout);
    changed = !(vellum_written && reading_written);
    return !changed;
}

void Options::set_number(int option, int value)
{
    if (table.entries[option].kind == OPTION_FLAG)
        value = value != 0 ? 1 : 0;
    if (numbers[option] != value) {
        numbers[option] = value;
        changed = true;
    }
}

void Options::set_name(int option, const std::string& value)
{
    if (names[option] != value) {
        names[option] = value;
        changed = true;
    }
}
