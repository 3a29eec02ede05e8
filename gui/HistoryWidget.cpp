#include "gui/HistoryWidget.h"

#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "graphics/Unicode.h"
#include "gui/GuiSkin.h"

#include <cstdio>
#include <vector>

namespace {
// The read position line: the label, a blank and the percentage with two decimals.
std::string format_percent_line(const char* label, float percent)
{
    const char* format = "%s %2.2f%%";
    const int length = std::snprintf(NULL, 0, format, label, static_cast<double>(percent));
    if (length < 0)
        return std::string();
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::snprintf(&buffer[0], buffer.size(), format, label, static_cast<double>(percent));
    return std::string(&buffer[0]);
}
}

HistoryWidget::HistoryWidget(const std::string& folder, std::string& name, Bitmap* icon, float percent)
    : FileWidget(folder, name, false, icon)
    , percent(percent)
    , percent_line(NULL)
    , folder_line(NULL)
{
    const std::string folder_text = std::string(Translation::get(TR_HISTORY_FOLDER)) + ": " + folder;
    folder_line = util::utf8_to_unicode(folder_text.c_str());
    const std::string percent_text = format_percent_line(Translation::get(TR_HISTORY_PERCENT), percent);
    percent_line = util::utf8_to_unicode(percent_text.c_str());
}

HistoryWidget::~HistoryWidget()
{
    delete[] percent_line;
    delete[] folder_line;
}

int HistoryWidget::get_custom_content_height(bool selected)
{
    return selected ? 2 * GuiSkin::get_small_font()->get_height() : 0;
}

void HistoryWidget::draw_custom_content(SDL_Surface* surface, int x, int y, int, bool selected)
{
    if (!selected)
        return;
    BitmapFont* small_font = GuiSkin::get_small_font();
    small_font->draw_unicode(folder_line, surface, x + 4, y, false, false);
    small_font->draw_unicode(percent_line, surface, x + 4, y + small_font->get_height(), false, false);
}
