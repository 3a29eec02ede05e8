#include "data/Options.h"

#include "data/AtomicFile.h"
#include "data/WholeFile.h"

#include <climits>
#include <cstdio>

namespace {

const char* const OPTIONS_FILE = "vellum.cfg";

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads the values of the options file one after another, the way a C++ input stream reads them:
// blanks and line ends are skipped before each value, a number stops at its first non-digit (so
// "1x" gives 1 and leaves "x" for the next value), and a name runs up to the next blank.
class OptionsReader {
public:
    explicit OptionsReader(const std::string& text) : text(text), pos(0) { }

    bool read_int(int& value)
    {
        skip_blanks();
        size_t at = pos;
        bool negative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negative = text[at] == '-';
            at++;
        }
        if (at >= text.size() || !is_digit(text[at]))
            return false;
        // Accumulated as a negative number so that INT_MIN fits as well.
        long long number = 0;
        for (; at < text.size() && is_digit(text[at]); at++) {
            number = number * 10 - (text[at] - '0');
            if (number < static_cast<long long>(INT_MIN) - 1)
                return false;
        }
        if (!negative)
            number = -number;
        if (number < INT_MIN || number > INT_MAX)
            return false;
        value = static_cast<int>(number);
        pos = at;
        return true;
    }

    bool read_bool(bool& value)
    {
        int number = 0;
        if (!read_int(number) || (number != 0 && number != 1))
            return false;
        value = number == 1;
        return true;
    }

    bool read_name(std::string& value)
    {
        skip_blanks();
        size_t end = pos;
        while (end < text.size() && !is_blank(text[end]))
            end++;
        if (end == pos)
            return false;
        value = text.substr(pos, end - pos);
        pos = end;
        return true;
    }

private:
    void skip_blanks()
    {
        while (pos < text.size() && is_blank(text[pos]))
            pos++;
    }

    const std::string& text;
    size_t pos;
};

}

void Options::load()
{
    justify = false;
    indent = false;
    showstatus = true;
    margin = 0;
    font = "DejaVu_Serif";
    lang = "Castellano";
    skin = "Chocolate";

    // A file that cannot be read, whether missing, a folder or failing part way, leaves every default.
    std::string contents;
    if (util::read_whole_file(OPTIONS_FILE, &contents)) {
        OptionsReader reader(contents);
        // The first value that cannot be read ends the reading; it and the later ones keep their defaults.
        reader.read_bool(justify) && reader.read_bool(indent) && reader.read_bool(showstatus)
            && reader.read_int(margin) && reader.read_name(font) && reader.read_name(lang)
            && reader.read_name(skin);
    }
    changed = false;
}

void Options::save()
{
    std::string contents;
    contents += justify ? "1\n" : "0\n";
    contents += indent ? "1\n" : "0\n";
    contents += showstatus ? "1\n" : "0\n";
    char number[16];
    std::sprintf(number, "%d\n", margin);
    contents += number;
    contents += font + "\n";
    contents += lang + "\n";
    contents += skin + "\n";
    // A save that cannot be written is lost silently; the options stay in effect for this run.
    util::write_file_atomically(OPTIONS_FILE, contents);

    std::printf("skin: %s\n", skin.c_str());
    std::fflush(stdout);
    changed = false;
}

void Options::set_justify(bool value) { update(justify, value); }
void Options::set_indent(bool value) { update(indent, value); }
void Options::set_showstatus(bool value) { update(showstatus, value); }
void Options::set_margin(int value) { update(margin, value); }
void Options::set_font(const std::string& value) { update(font, value); }
void Options::set_lang(const std::string& value) { update(lang, value); }
void Options::set_skin(const std::string& value) { update(skin, value); }
