/*
 * Draws the panel that the reader's lists sit on: the page of the book under it, the panel and its
 * frame, and a centred title. It also builds list entries from text, either wrapped at blanks into
 * lines that fit or cut with an ellipsis to fit one row.
 */
#include "states/ReaderPanel.h"

#include "core/Shared.h"
#include "graphics/BitmapFont.h"
#include "graphics/Unicode.h"
#include "gui/GuiSkin.h"
#include "gui/TextWidget.h"
#include "text/Text.h"

#include <cstring>

namespace reader_panel {

void draw(SDL_Surface* target)
{
    // The page is drawn first so that the panel covers only its own rectangle and the rest of the
    // page stays visible.
    shared::text->render(target);
    SDL_Rect panel;
    panel.x = X;
    panel.y = Y;
    panel.w = WIDTH;
    panel.h = HEIGHT;
    // The colour the skin's big font was drawn on, which is the skin's own ground.
    const SDL_Color ground = GuiSkin::get_big_font()->get_bg_color();
    SDL_FillRect(target, &panel, SDL_MapRGB(target->format, ground.r, ground.g, ground.b));
    // Three one-pixel strips frame the top, left and right edges; there is no bottom edge.
    GuiSkin::draw_selection(target, X, Y, WIDTH, 1);
    GuiSkin::draw_selection(target, X, Y, 1, HEIGHT);
    GuiSkin::draw_selection(target, X + WIDTH - 1, Y, 1, HEIGHT);
}

std::vector<std::string> wrapped(const std::string& text)
{
    const BitmapFont* font = GuiSkin::get_big_font();
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    // Greedy: each word joins the line while the line still fits, and the first word of a line is
    // always taken, even when it is too wide.
    while (at < text.size()) {
        const size_t blank = text.find(' ', at);
        const std::string word = text.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && font->get_width_utf8(longer.c_str()) > LIST_WIDTH) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        at = blank == std::string::npos ? text.size() : blank + 1;
    }
    // Empty text still yields one empty line.
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

Widget* entry(const std::string& text, bool selectable, bool centred)
{
    // The copy includes the terminator, so it is a complete C string.
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return new TextWidget(copy, selectable, centred, true);
}

Widget* fitted_entry(const std::string& text)
{
    const BitmapFont* font = GuiSkin::get_big_font();
    // The row less the scroll arrows, the entry's margin and a mark with its gap.
    const int width = LIST_WIDTH - GuiSkin::get_arrow_up()->w() - 2 - 4 - GuiSkin::get_check_on()->w() - 2;
    if (font->get_width_utf8(text.c_str()) <= width)
        return entry(text, true, false);
    // U+2026 is used when the font gives it a width, and three dots otherwise.
    const char* ellipsis = font->get_width_unicode(0x2026) > 0 ? "\xE2\x80\xA6" : "...";
    const int room = width - font->get_width_utf8(ellipsis);
    const char* at = text.c_str();
    int used = 0;
    // Adds character widths until the terminator or the first character past room; with room 100
    // and 8-pixel characters, 12 fit (96) and the 13th (104) stops the walk, so the cut falls
    // after 12.
    for (;;) {
        const char* next = at;
        const unsigned short c = util::utf8_next(next);
        used += font->get_width_unicode(c);
        if (c == 0 || used > room)
            break;
        at = next;
    }
    std::string cut = text.substr(0, at - text.c_str());
    // Trailing blanks are trimmed so that the ellipsis follows the last word.
    while (!cut.empty() && cut[cut.size() - 1] == ' ')
        cut.erase(cut.size() - 1);
    return entry(cut + ellipsis, true, false);
}

void draw_title(SDL_Surface* target, const char* title)
{
    // A null title draws nothing.
    if (title)
        GuiSkin::get_big_font()->draw_utf8(title, target, X + WIDTH / 2, TITLE_Y, true, false);
}

}
