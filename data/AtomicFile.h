#pragma once

#include <string>

namespace util {

// Replaces the file at `path` with `contents` as one step: the text goes to a temporary file
// beside it, which is renamed over the old file only once it is completely written and synced;
// the folder is synced after the rename. A crash or a full card during the write leaves the old
// file whole. Returns false when anything failed; the
// old file is then untouched and no temporary file is left behind.
bool write_file_atomically(const std::string& path, const std::string& contents);

// Removes the temporary file a write of `path` left behind when it was interrupted (a crash or a
// power cut before the rename). The file at `path` itself is left alone.
void remove_interrupted_write(const std::string& path);

// The name of the temporary file used while `path` is being written.
std::string atomic_temp_name(const std::string& path);

}
