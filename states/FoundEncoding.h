#pragma once

class Gui;

// With the "Encoding" setting on "found from the file", the entry selected in a list of files finds
// its file's encoding when it is first selected, so that its hint shows it and B opens the file so.
namespace found_encoding {

// The entries of `gui` from `first_file_entry` on are file entries (FileWidget).
void find_for_selected(Gui* gui, int first_file_entry);

}
