#include "data/Translation.h"

#include "data/ResourcePlaces.h"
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

// Reads one line into `line`, without its line feed, keeping at most MAX_LINE_BYTES bytes of it. A
// carriage return is kept like any other byte. The text ends at a zero byte, as it would in a C
// buffer. False, with `line` empty, when the file has no line left.
bool read_line(FILE* file, std::string* line)
{
    line->clear();
    int c = std::getc(file);
    if (c == EOF)
        return false;
    bool ended = false;
    for (; c != EOF && c != '\n'; c = std::getc(file)) {
        if (c == 0)
            ended = true;
        if (!ended && line->size() < MAX_LINE_BYTES)
            *line += static_cast<char>(c);
    }
    return true;
}

FILE* open_builtin_language()
{
    // The bytes are only read; the stream wants a pointer it could write through.
    return fmemopen(const_cast<unsigned char*>(builtin_language_text), builtin_language_text_size, "r");
}

// The built-in language from line `first` on; null when it cannot be read.
FILE* builtin_language_from(int first)
{
    FILE* builtin = open_builtin_language();
    std::string skipped;
    for (int line = 0; builtin && line < first; line++)
        read_line(builtin, &skipped);
    return builtin;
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
    std::string path = LANGUAGE_PLACE.path_of(name);
    std::printf("%s\n", path.c_str());
    std::fflush(stdout);

    FILE* file = std::fopen(path.c_str(), "r");
    read_strings(file, TR_FIRST_ADDED);
    if (file)
        std::fclose(file);
}

void Translation::set_builtin_lang()
{
    FILE* file = open_builtin_language();
    read_strings(file, TR_FIRST_ADDED);
    if (file)
        std::fclose(file);
}

void Translation::read_strings(FILE* file, int first_added)
{
    // Opened at the first text from `first_added` on that the file stops short of; the file has no
    // line for any later one either, so the built-in language is read on from there.
    FILE* builtin = NULL;
    bool builtin_opened = false;
    for (int id = 0; id < TR_COUNT; id++) {
        std::string& text = strings[id];
        const bool found = file && read_line(file, &text);
        if (!found)
            text.clear();
        if (!found && id >= first_added) {
            if (!builtin_opened) {
                builtin = builtin_language_from(id);
                builtin_opened = true;
            }
            if (builtin)
                read_line(builtin, &text);
        }
        for (size_t i = 0; i < sizeof PLACEHOLDERS / sizeof PLACEHOLDERS[0]; i++)
            replace_special(&text, PLACEHOLDERS[i].name, utf8_of(PLACEHOLDERS[i].glyph));
    }
    if (builtin)
        std::fclose(builtin);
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
