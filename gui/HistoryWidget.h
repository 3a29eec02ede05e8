#pragma once

#include "gui/FileWidget.h"

// A file read before, which while selected also shows its folder and how far it was read.
class HistoryWidget : public FileWidget {
public:
    HistoryWidget(const std::string& folder, std::string& name, Bitmap* icon, float percent);
    ~HistoryWidget();

    int get_custom_content_height(bool selected);
    void draw_custom_content(SDL_Surface* surface, int x, int y, int w, bool selected);
    float get_percent() const { return percent; }
    const unsigned short* get_folder_line() const { return folder_line; }
    const unsigned short* get_percent_line() const { return percent_line; }

private:
    float percent;
    unsigned short* percent_line;
    unsigned short* folder_line;
    // The characters of the folder line's label, before the folder itself.
    int folder_label_length;

    HistoryWidget(const HistoryWidget&);
    HistoryWidget& operator=(const HistoryWidget&);
};
