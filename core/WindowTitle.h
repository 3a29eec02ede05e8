#pragma once

#include <string>

// The title of the program's window on a desktop: the program's name, and the open book's while it
// is read. The console has no window; there the title goes nowhere.
namespace window_title {

// Names the program, and `book` (a file's path as the card has it) after it unless it is empty.
void show(const std::string& book);

}
