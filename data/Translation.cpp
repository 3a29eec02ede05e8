#include "data/Translation.h"

#include "gui/CheckBoxWidget.h"
#include "gui/FontWidget.h"

#include <cstddef>
#include <cstdio>

// The default language's file, written into a source file by the build.
extern const unsigned char builtin_language_text[];
extern const std::size_t builtin_language_text_size;

std::string Translation::strings[TR_COUNT];
bool Translation::loaded = false;

namespace {

// The longest line a language file may hold; the rest of a longer line is skipped.
const size_t MAX_LINE_BYTES = 255;

char no_language_text[] = "NO LANGUAGE LOADED";
char empty_text[] = "";

struct Placeholder {
    const char* name;
    const char* replacement;
};

// Each placeholder becomes the full-width letter that the small interface font draws as the
// picture of that pad button.
const Placeholder PLACEHOLDERS[] = {
    { "{A}", "\xEF\xBC\xA1" },
    { "{B}", "\xEF\xBC\xA2" },
    { "{X}", "\xEF\xBC\xB8" },
    { "{Y}", "\xEF\xBC\xB9" },
    { "{L}", "\xEF\xBC\xAC" },
    { "{R}", "\xEF\xBC\xB2" },
    { "{s}", "\xEF\xBD\x93" },
    { "{S}", "\xEF\xBC\xB3" },
};

// Reads one line, without its line feed, keeping at most MAX_LINE_BYTES bytes of it. A carriage
// return is kept like any other byte. The text ends at a zero byte, as it would in a C buffer.
std::string read_line(FILE* file)
{
    std::string line;
    bool ended = false;
    int c;
    while ((c = std::getc(file)) != EOF && c != '\n') {
        if (c == 0)
            ended = true;
        if (!ended && line.size() < MAX_LINE_BYTES)
            line += static_cast<char>(c);
    }
    return line;
}

}

char* Translation::get(int id)
{
    if (!loaded)
        return no_language_text;
    if (id < 0 || id >= TR_COUNT)
        return empty_text;
    return strings[id].data();
}

void Translation::set_lang(const std::string& name)
{
    std::string path = "lang/" + name + ".lang";
    std::printf("%s\n", path.c_str());
    std::fflush(stdout);

    FILE* file = std::fopen(path.c_str(), "r");
    read_strings(file);
    if (file)
        std::fclose(file);
}

void Translation::set_builtin_lang()
{
    // The bytes are only read; the stream wants a pointer it could write through.
    FILE* file = fmemopen(const_cast<unsigned char*>(builtin_language_text), builtin_language_text_size, "r");
    read_strings(file);
    if (file)
        std::fclose(file);
}

// Every string from the file's lines, or empty without a file; then the widgets that keep texts
// of their own fetch them again.
void Translation::read_strings(FILE* file)
{
    for (int id = 0; id < TR_COUNT; id++) {
        strings[id] = file ? read_line(file) : std::string();
        for (const Placeholder& placeholder : PLACEHOLDERS)
            replace_special(&strings[id], placeholder.name, placeholder.replacement);
    }
    loaded = true;

    CheckBoxWidget::refresh_lang();
    FontWidget::refresh_lang();
}

void Translation::replace_special(std::string* line, const std::string& placeholder, const std::string& replacement)
{
    size_t at = line->find(placeholder);
    if (at != std::string::npos)
        line->replace(at, 3, replacement);
}
