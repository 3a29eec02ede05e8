#pragma once

#include "data/OptionTable.h"

#include <string>
#include <vector>

// The user's choices: the value of each option of a table, read from and saved to vellum.cfg and
// reading.cfg.
class Options {
public:
    static const char* const VELLUM_FILE;
    static const char* const READING_FILE;

    // The options of `table`, which starts with the program's (tests append their own): each
    // number at its default, each name empty, until load().
    explicit Options(const OptionTable& table = option_table::program());

    // Every option takes its default, then what the two files hold.
    void load();
    // Writes both files, each replaced in one step; false when either could not be written, the
    // options then staying changed (and in effect for this run).
    bool save();
    bool has_changed() const { return changed; }

    const OptionTable& get_table() const { return table; }
    const OptionInfo& get_info(int option) const { return table.entries[option]; }
    int get_number(int option) const { return numbers[option]; }
    const std::string& get_name(int option) const { return names[option]; }
    // Both mark the options changed only when the value really differs; a flag keeps 1 for any
    // value but 0.
    void set_number(int option, int value);
    void set_name(int option, const std::string& value);

    bool get_justify() const { return numbers[OPTION_JUSTIFY] != 0; }
    bool get_indent() const { return numbers[OPTION_INDENT] != 0; }
    bool get_showstatus() const { return numbers[OPTION_SHOWSTATUS] != 0; }
    int get_margin() const { return numbers[OPTION_MARGIN]; }
    std::string get_font() const { return names[OPTION_FONT]; }
    std::string get_lang() const { return names[OPTION_LANG]; }
    std::string get_skin() const { return names[OPTION_SKIN]; }
    bool get_resume() const { return numbers[OPTION_RESUME] != 0; }
    bool get_sort_lists() const { return numbers[OPTION_SORT_LISTS] != 0; }
    int get_turn_seconds() const { return numbers[OPTION_TURN_SECONDS]; }
    bool get_join_paragraphs() const { return numbers[OPTION_PARAGRAPHS] != 0; }
    bool get_find_encoding() const { return numbers[OPTION_FIND_ENCODING] != 0; }
    bool get_trim_line_starts() const { return numbers[OPTION_TRIM_LINE_STARTS] != 0; }

    void set_justify(bool value) { set_number(OPTION_JUSTIFY, value ? 1 : 0); }
    void set_indent(bool value) { set_number(OPTION_INDENT, value ? 1 : 0); }
    void set_showstatus(bool value) { set_number(OPTION_SHOWSTATUS, value ? 1 : 0); }
    void set_margin(int value) { set_number(OPTION_MARGIN, value); }
    void set_font(const std::string& value) { set_name(OPTION_FONT, value); }
    void set_lang(const std::string& value) { set_name(OPTION_LANG, value); }
    void set_skin(const std::string& value) { set_name(OPTION_SKIN, value); }
    void set_turn_seconds(int value) { set_number(OPTION_TURN_SECONDS, value); }
    void set_join_paragraphs(bool value) { set_number(OPTION_PARAGRAPHS, value ? 1 : 0); }
    void set_find_encoding(bool value) { set_number(OPTION_FIND_ENCODING, value ? 1 : 0); }
    void set_trim_line_starts(bool value) { set_number(OPTION_TRIM_LINE_STARTS, value ? 1 : 0); }

private:
    void set_default(int option);
    void read_vellum_cfg(const std::string& text);
    void read_reading_cfg(const std::string& text);
    void read_reading_line(const std::string& line);
    int find_in_reading_cfg(const std::string& name) const;
    std::string value_text(int option) const;

    OptionTable table;
    std::vector<int> numbers;
    std::vector<std::string> names;
    bool changed;
};
