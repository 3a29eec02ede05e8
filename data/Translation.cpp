#include "data/Translation.h"

#include "graphics/ButtonGlyphs.h"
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
    wchar_t glyph;
};

// Each placeholder becomes the character that the small interface font draws as the picture of
// that pad button.
const Placeholder PLACEHOLDERS[] = {
    { "{A}", GLYPH_BUTTON_A },
    { "{B}", GLYPH_BUTTON_B },
    { "{X}", GLYPH_BUTTON_X },
    { "{Y}", GLYPH_BUTTON_Y },
    { "{L}", GLYPH_BUTTON_L },
    { "{R}", GLYPH_BUTTON_R },
    { "{s}", GLYPH_BUTTON_SELECT },
    { "{S}", GLYPH_BUTTON_START },
};

// The three-byte UTF-8 form of a character from U+0800 to U+FFFF.
std::string utf8_of(wchar_t glyph)
{
    const unsigned code = static_cast<unsigned>(glyph);
    const char bytes[] = { static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
        static_cast<char>(0x80 | (code & 0x3F)) };
    return std::string(bytes, sizeof bytes);
}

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
    // The texts are only read; the widgets that show them take a char*.
    return const_cast<char*>(strings[id].c_str());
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
        for (size_t i = 0; i < sizeof PLACEHOLDERS / sizeof PLACEHOLDERS[0]; i++)
            replace_special(&strings[id], PLACEHOLDERS[i].name, utf8_of(PLACEHOLDERS[i].glyph));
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
