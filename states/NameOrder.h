#pragma once

#include "states/FolderListing.h"

#include <string>
#include <vector>

// The sorted order of the lists: by name, ignoring case and accents, with numbers compared by
// value ("Band 2" before "Band 10"). A name is read as UTF-8 when it is valid UTF-8, otherwise as
// ISO 8859-1. Names equal in that order keep a fixed order by their bytes.
namespace name_order {

bool before(const std::string& a, const std::string& b);

// Sorts names into that order.
void sort_names(std::vector<std::string>* names);

// Folders first, then files, each in that order.
void sort_entries(std::vector<FolderEntry>* entries);

}
