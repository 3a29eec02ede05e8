/*
 * Finds the neighbouring size of a document font from font names and BMP headers. list reads the
 * height from the header of each ".bmp" file of a folder and leaves out unreadable ones. next
 * takes apart each name into family, number and form, keeps the fonts matching the current one's
 * family and form, sorts them and steps to the nearest different height.
 */
#include "states/TypeSizes.h"

#include "states/FolderListing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace type_sizes {

namespace {

const char* const FORMS[] = { "_Night", "_Sepia" };

// A font's name taken apart: "DejaVu_Serif_14_Night" is the family "DejaVu_Serif", the size 14
// and the form "_Night". A name without a number has size 0.
struct NameParts {
    std::string family;
    int number;
    std::string form;
};

// Strictly longer: a name that is only the ending, such as "_Night" or ".bmp", does not count as
// ending in it.
bool ends_with(const std::string& text, const std::string& end)
{
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

NameParts parts_of(const std::string& name)
{
    NameParts parts;
    parts.family = name;
    parts.number = 0;
    // At most one form is cut off, the first in FORMS that matches.
    for (size_t i = 0; i < sizeof FORMS / sizeof FORMS[0]; i++) {
        if (ends_with(parts.family, FORMS[i])) {
            parts.form = FORMS[i];
            parts.family.erase(parts.family.size() - parts.form.size());
            break;
        }
    }
    const std::string::size_type underscore = parts.family.rfind('_');
    // The number is taken only when the last underscore is followed by one to three characters:
    // "Serif_14" gives 14, while "Serif_" and "Serif_1234" stay whole as the family, with size 0.
    if (underscore == std::string::npos || underscore + 1 == parts.family.size() || underscore + 4 < parts.family.size())
        return parts;
    // Each character after the underscore must be a digit, so "Sans_Bold" stays whole.
    for (size_t i = underscore + 1; i < parts.family.size(); i++) {
        if (parts.family[i] < '0' || parts.family[i] > '9')
            return parts;
    }
    parts.number = std::atoi(parts.family.c_str() + underscore + 1);
    parts.family.erase(underscore);
    return parts;
}

// A font of the wanted family with its image height and the number from its name, the keys it is
// sorted by.
struct Sized {
    std::string name;
    int height;
    int number;
};

bool smaller(const Sized& a, const Sized& b)
{
    if (a.height != b.height)
        return a.height < b.height;
    if (a.number != b.number)
        return a.number < b.number;
    // The name breaks the last tie, so fonts of equal height and number still sort the same way
    // each time.
    return a.name < b.name;
}

// The height of a BMP image from its header, or 0 when it is not one.
int image_height(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return 0;
    unsigned char header[26];
    const bool read = std::fread(header, 1, sizeof header, file) == sizeof header;
    std::fclose(file);
    if (!read || header[0] != 'B' || header[1] != 'M')
        return 0;
    // Bytes 22 to 25 hold the height, lowest byte first; the top byte is widened before its shift
    // of 24 so that it cannot overflow an int.
    const unsigned long raw = header[22] | header[23] << 8 | header[24] << 16 | static_cast<unsigned long>(header[25]) << 24;
    // Images stored top row first give their height as a negative number.
    const long height = raw >= 0x80000000ul ? -static_cast<long>(0x100000000ull - raw) : static_cast<long>(raw);
    const long size = height < 0 ? -height : height;
    // A height of 0, or of 10000 and more, counts as unreadable, and list leaves such a file out.
    return size > 0 && size < 10000 ? static_cast<int>(size) : 0;
}

}

std::string next(const std::string& current, const std::vector<FontSize>& fonts, bool larger)
{
    const NameParts wanted = parts_of(current);
    std::vector<Sized> family;
    for (size_t i = 0; i < fonts.size(); i++) {
        const NameParts parts = parts_of(fonts[i].name);
        // Fonts of another family or form are skipped, so night and plain sizes never mix.
        if (parts.family != wanted.family || parts.form != wanted.form)
            continue;
        Sized sized;
        sized.name = fonts[i].name;
        sized.height = fonts[i].height;
        sized.number = parts.number;
        family.push_back(sized);
    }
    std::sort(family.begin(), family.end(), smaller);
    for (size_t i = 0; i < family.size(); i++) {
        if (family[i].name != current)
            continue;
        // Sizes of the same height make no step: the next one must differ.
        if (larger) {
            // With heights 12, 14 and 14 (numbers 12, 14 and 15), larger from the 12 gives the
            // first 14; larger from number 14 finds nothing, since number 15 has the same height.
            for (size_t k = i + 1; k < family.size(); k++) {
                if (family[k].height > family[i].height)
                    return family[k].name;
            }
        } else {
            // k counts down from i - 1 to 0 without wrapping below zero in the unsigned type.
            for (size_t k = i; k-- > 0;) {
                if (family[k].height < family[i].height)
                    return family[k].name;
            }
        }
        // The current font is found but has no step that way; the result is empty, as when it is
        // not in the list at all.
        return std::string();
    }
    return std::string();
}

std::vector<FontSize> list(const std::string& folder)
{
    std::vector<FontSize> fonts;
    const std::vector<std::string> names = util::list_file_names(folder);
    for (size_t i = 0; i < names.size(); i++) {
        if (!ends_with(names[i], ".bmp"))
            continue;
        FontSize font;
        font.name = util::cut_extension(names[i], 4);
        font.height = image_height(folder + "/" + names[i]);
        if (font.height > 0)
            fonts.push_back(font);
    }
    return fonts;
}

}
