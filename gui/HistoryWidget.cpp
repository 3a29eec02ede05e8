/*
 * Implements a reading-history entry: a file entry that, while selected, shows two extra
 * small-font lines giving its folder and how far it was read. Both lines are built once in the
 * constructor as 16-bit strings owned by the entry and freed in its destructor.
 * folder_label_length records where the translated label ends inside the folder line, so drawing
 * can shorten only the folder part.
 */
#include "gui/HistoryWidget.h"

#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "graphics/NameText.h"
#include "graphics/Unicode.h"
#include "gui/GuiSkin.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// The read position line: the label, a blank and the percentage with two decimals.
std::string format_percent_line(const char* label, float percent)
{
    // A percent of 7.5 becomes "7.50%" after the label and a blank.
    const char* format = "%s %2.2f%%";
    // The first call only measures; the count excludes the terminator, hence the extra slot below.
    const int length = std::snprintf(NULL, 0, format, label, static_cast<double>(percent));
    // A negative count means formatting failed, and the line is then left empty.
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
    , folder_label_length(0)
{
    // The label is UTF-8; the folder is a name, decoded as names are.
    unsigned short* label = util::utf8_to_unicode((std::string(Translation::get(TR_HISTORY_FOLDER)) + ": ").c_str());
    unsigned short* folder_name = name_text::to_unicode(folder.c_str());
    int folder_length = 0;
    // Counts the characters of both zero-terminated strings so one array can hold them side by
    // side.
    while (label[folder_label_length])
        folder_label_length++;
    while (folder_name[folder_length])
        folder_length++;
    folder_line = new unsigned short[folder_label_length + folder_length + 1];
    std::copy(label, label + folder_label_length, folder_line);
    // Copying folder_length + 1 brings the folder's terminator along, which ends the whole line.
    std::copy(folder_name, folder_name + folder_length + 1, folder_line + folder_label_length);
    delete[] folder_name;
    delete[] label;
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
    // Two small-font rows: the folder line, then the percent line.
    return selected ? 2 * GuiSkin::get_small_font()->get_height() : 0;
}

void HistoryWidget::draw_custom_content(SDL_Surface* surface, int x, int y, int w, bool selected)
{
    if (!selected)
        return;
    BitmapFont* small_font = GuiSkin::get_small_font();
    // A folder too long for the line is cut in its middle; the label stays whole.
    const int room = w - 8;
    if (small_font->get_width_unicode(folder_line) <= room) {
        small_font->draw_unicode(folder_line, surface, x + 4, y, false, false);
    } else {
        // The label is copied out with its own terminator, since inside folder_line the folder
        // follows it directly.
        unsigned short* label = new unsigned short[folder_label_length + 1];
        std::copy(folder_line, folder_line + folder_label_length, label);
        label[folder_label_length] = 0;
        // The label's drawn width places the folder and sets its room. Example: w 200 gives room
        // 192, and a label 60 wide leaves 132 for the folder.
        const int label_width = small_font->draw_unicode(label, surface, x + 4, y, false, false);
        unsigned short* folder = name_text::fit_middle(folder_line + folder_label_length, *small_font, room - label_width);
        small_font->draw_unicode(folder, surface, x + 4 + label_width, y, false, false);
        delete[] folder;
        delete[] label;
    }
    // The percent line is drawn one small-font row below the folder line.
    small_font->draw_unicode(percent_line, surface, x + 4, y + small_font->get_height(), false, false);
}
