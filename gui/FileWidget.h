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
    // The encoding chosen by hand for this file, now or earlier (A switches it): the one it is read
    // in, whatever is found.
    void choose_encoding(int value);
    // Finds the file's encoding from its first bytes, once, and takes it unless one was chosen by
    // hand; the hint shows it. Does nothing for a folder.
    void find_encoding();
    bool is_encoding_found() const { return found >= 0; }
    bool on_button_down(int button);
    bool on_button_up(int) { return false; }
    bool is_selectable() { return true; }

private:
    void build_hint();

    std::string folder;
    std::string name;
    bool directory;
    int encoding;
    bool chosen;
    // The encoding found from the file, -1 while none was looked for.
    int found;
};
