#pragma once

#include <string>

// Where a document font, language or skin of a given name lives, relative to the program's folder:
// the kind's folder, the name, then the kind's ending.
struct ResourcePlace {
    const char* folder;
    const char* ending;

    std::string path_of(const std::string& name) const { return folder + name + ending; }
};

const ResourcePlace FONT_PLACE = { "fonts/", ".bmp" };
const ResourcePlace LANGUAGE_PLACE = { "lang/", ".lang" };
// A skin is a folder; its path ends with the slash its file names follow.
const ResourcePlace SKIN_PLACE = { "skins/", "/" };
