/*
 * Reads a folder with opendir and readdir into name and folder-or-not pairs, and runs stat on
 * untyped entries and links to learn whether they lead to a folder. list_file_names keeps only the
 * entries that are not folders, and cut_extension trims a fixed count of bytes off the end of a
 * name.
 */
#include "states/FolderListing.h"

#include <dirent.h>
#include <sys/stat.h>

namespace {

bool leads_to_folder(const std::string& folder, const dirent* entry)
{
#ifdef _DIRENT_HAVE_D_TYPE
    if (entry->d_type == DT_DIR)
        return true;
    // Any other reported type, such as a regular file, is settled here without a stat call.
    if (entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK)
        return false;
#endif
    // The listing left the type open or names a link: look at what the name leads to.
    struct stat info;
    std::string path = folder + "/" + entry->d_name;
    if (stat(path.c_str(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode);
}

}

namespace util {

bool list_folder(const std::string& path, std::vector<FolderEntry>* entries)
{
    entries->clear();
    DIR* dir = opendir(path.c_str());
    if (!dir)
        return false;
    while (const dirent* entry = readdir(dir)) {
        FolderEntry item;
        item.name = entry->d_name;
        item.is_directory = leads_to_folder(path, entry);
        entries->push_back(item);
    }
    closedir(dir);
    return true;
}

std::vector<std::string> list_file_names(const std::string& path)
{
    std::vector<FolderEntry> entries;
    // A folder that cannot be opened leaves `entries` empty, so the result is empty too.
    list_folder(path, &entries);
    std::vector<std::string> names;
    for (size_t k = 0; k < entries.size(); k++) {
        if (!entries[k].is_directory)
            names.push_back(entries[k].name);
    }
    return names;
}

std::string cut_extension(const std::string& name, std::size_t count)
{
    // "book.txt" with 4 gives "book"; a name exactly `count` bytes long gives an empty string.
    if (name.size() < count)
        return name;
    return name.substr(0, name.size() - count);
}

}
