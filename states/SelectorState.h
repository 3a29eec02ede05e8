#pragma once

#include "states/ListScreen.h"

#include <string>

// The file selector: walks the card's folders and opens a text file for reading.
class SelectorState : public ListScreen {
public:
    SelectorState();

    void on_init();
    void on_button_down(int button);
    void refresh();

    void rescan();
    void toggle_filter();

    const std::string& get_folder() const { return folder; }
    bool is_filtered() const { return filter; }

    // The file that remembers the folder of the last file opened.
    static const char* const PATH_FILE;
    // The remembered folder: the whole first line of the file, without its line end; empty when
    // the file cannot be read.
    static std::string read_remembered_folder();
    // Whether a file name counts as text: it ends in ".txt", in lower case.
    static bool is_text_name(const std::string& name);

    // Where the folder's path is drawn above the list; it takes the screen's width less this on
    // both sides.
    static const int FOLDER_X = 10;
    static const int FOLDER_Y = 60;

protected:
    // The folder shown, above the list.
    void draw_header(SDL_Surface* target);

private:
    bool file_selected() const;
    // Goes to the folder above; returns the name of the folder left, empty when there is none.
    std::string go_up();
    // Selects the folder entry of that name, if the list has one.
    void select_folder(const std::string& name);
    void go_into(const std::string& name);
    void open_file(const std::string& full_name, int encoding);

    std::string folder;
    bool filter;
};
