#pragma once

#include <stddef.h>
#include <string>

namespace util {

// Reads the whole file at `path` into `contents`. Returns false, with `contents` empty, when the
// file cannot be opened or a read fails part way (a folder, a card error): a file is used whole
// or not at all.
bool read_whole_file(const std::string& path, std::string* contents);
// The same for a file of at most `limit` bytes: a larger one is not read (false, `contents` empty).
bool read_whole_file(const std::string& path, size_t limit, std::string* contents);

}
