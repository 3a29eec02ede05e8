#include "states/PlaceWords.h"

#include "text/LineInfo.h"

#include <cstdio>

namespace place_words {

namespace {

void append_utf8(std::string& out, unsigned int c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Characters that draw nothing would only make a line look empty.
bool shown(unsigned int c)
{
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0);
}

}

std::string of(const LineInfo* line, int most_characters)
{
    std::string out;
    if (!line)
        return out;
    const int count = line->get_count();
    int i = 0;
    while (i < count && line->get_char(i) == ' ')
        i++;
    int taken = 0;
    // The text up to the end of the last whole word taken.
    size_t word_end = 0;
    bool cut = false;
    for (; i < count; i++) {
        const unsigned int c = line->get_char(i);
        if (c == '\t' || c == '\r')
            continue;
        if (!shown(c))
            continue;
        if (taken == most_characters) {
            cut = true;
            break;
        }
        if (c == ' ' && taken > 0 && line->get_char(i - 1) != ' ')
            word_end = out.size();
        append_utf8(out, c);
        taken++;
    }
    if (cut) {
        if (word_end > 0)
            out.erase(word_end);
        out += "...";
    }
    return out;
}

std::string percent(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", static_cast<double>(value));
    return text;
}

}
