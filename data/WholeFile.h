#pragma once

#include <string>

namespace util {

// Reads the whole file at `path` into `contents`. Returns false, with `contents` empty, when the
// file cannot be opened or a read fails part way (a folder, a card error): a file is used whole
// or not at all.
bool read_whole_file(const std::string& path, std::string* contents);

}
