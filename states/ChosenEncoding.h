#pragma once

#include <string>

class FileWidget;

// The encoding chosen by hand for a book, in a list of files or in the reader's menu, is kept with
// the book's other choices and taken wherever the book is listed or opened again.
namespace chosen_encoding {

// The encoding chosen for the book at `path`; BookChoices::NO_ENCODING when none was.
int of(const std::string& path);
// Gives the entry listing the book at `path` the encoding chosen for it, if one was.
void apply(FileWidget* entry, const std::string& path);
// Keeps `encoding` as chosen for the book at `path`; false when it could not be written.
bool remember(const std::string& path, int encoding);

}
