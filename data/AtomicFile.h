#pragma once

#include <string>

namespace util {

// Replaces the file at `path` with `contents` as one step: the text goes to a temporary file
// beside it, which is renamed over the old file only once it is completely written. A crash or
// a full card during the write leaves the old file whole. Returns false when anything failed; the
// old file is then untouched and no temporary file is left behind.
bool write_file_atomically(const std::string& path, const std::string& contents);

// The name of the temporary file used while `path` is being written.
std::string atomic_temp_name(const std::string& path);

}
