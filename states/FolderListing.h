#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One entry of a folder as the screens that browse folders see it.
struct FolderEntry {
    FolderEntry() : is_directory(false) { }

    std::string name;
    bool is_directory;
};

namespace util {
// Reads every entry of the folder `path` ("." and ".." included), in the order the system lists
// them, without sorting. An entry whose type the listing does not report, or a symbolic link, is
// classified by following it: a link to a folder is a folder, one that cannot be followed is a file.
// Returns false, with `entries` left empty, when the folder cannot be opened.
bool list_folder(const std::string& path, std::vector<FolderEntry>* entries);

// The names of the entries of `path` that are not folders, in listing order; none when the folder
// cannot be opened.
std::vector<std::string> list_file_names(const std::string& path);

// `name` without its last `count` bytes; a name shorter than that is returned whole.
std::string cut_extension(const std::string& name, std::size_t count);
}
