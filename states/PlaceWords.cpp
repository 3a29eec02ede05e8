/*
 * Turns places in the book into the text that the place lists show. of() takes the visible
 * characters of a laid-out line up to a limit, and percent() formats a per cent. percent_of_offset
 * and line_at_percent convert between lines and per cents through the renderer's maximum position
 * in pixels. describe joins a per cent and a line's words.
 */
#include "states/PlaceWords.h"

#include "graphics/Unicode.h"
#include "text/LineInfo.h"
#include "text/PlainTextRenderer.h"

#include <cmath>
#include <cstdio>

namespace place_words {

namespace {

// Characters that draw nothing would only make a line look empty.
bool shown(unsigned int c)
{
    // Control characters below space, DEL and the range 0x80 to 0x9F are dropped.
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
        // A space that follows a non-space ends a whole word. Example, "It was" with a limit of 4:
        // the space at i=2 sets word_end to 2, "w" makes taken 4, "a" cuts the text, and the
        // result is "It...".
        if (c == ' ' && taken > 0 && line->get_char(i - 1) != ' ')
            word_end = out.size();
        util::utf8_append(out, c);
        taken++;
    }
    if (cut) {
        // A word_end of 0 means no whole word ended, so the first word is cut inside it.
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

float percent_of_offset(const PlainTextRenderer& renderer, int line_height, uint32_t offset)
{
    if (!renderer.is_laid_out())
        return renderer.share_of(offset);
    const int line = renderer.line_of_offset(offset);
    const long long last = renderer.get_max_position();
    if (last <= 0)
        return 0.0f;
    long long position = static_cast<long long>(line) * line_height;
    position = position > last ? last : (position < 0 ? 0 : position);
    return static_cast<float>(position) / static_cast<float>(last) * 100.0f;
}

// The position is worked out as the renderer's go_to_percent does: the nearest line.
int line_at_percent(const PlainTextRenderer& renderer, int line_height, float percent)
{
    if (line_height <= 0 || renderer.get_line_count() == 0)
        return 0;
    const double line = std::floor(static_cast<double>(renderer.get_max_position()) * percent / 100.0 / line_height + 0.5);
    const int last = renderer.get_line_count() - 1;
    if (line <= 0)
        return 0;
    return line >= last ? last : static_cast<int>(line);
}

std::string describe(const PlainTextRenderer& renderer, int line_height, uint32_t offset)
{
    // A laid-out book with no lines reads 0.0 % and has no words to show.
    if (renderer.get_line_count() == 0 && renderer.is_laid_out())
        return percent(0.0f);
    return percent(percent_of_offset(renderer, line_height, offset)) + "  " + of(renderer.line_at_offset(offset), 40);
}

}
