#pragma once

#include "gui/BasicWidget.h"
#include <string>

// A folder or file of the folder being browsed, with the encoding the file will be read in.
class FileWidget : public BasicWidget {
public:
    FileWidget(const std::string& folder, const std::string& name, bool is_directory, Bitmap* icon);

    std::string get_filename() const { return name; }
    std::string get_full_name() const { return folder + "/" + name; }
    bool is_directory() const { return directory; }
    int get_encoding() const { return encoding; }
    void set_encoding(int value);
    bool on_button_down(int button);
    bool on_button_up(int) { return false; }
    bool is_selectable() { return true; }

private:
    void build_hint();

    std::string folder;
    std::string name;
    bool directory;
    int encoding;
};
