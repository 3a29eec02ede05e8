#pragma once

#include <string>
#include <vector>

// The sizes of one document font: "DejaVu_Serif" and "DejaVu_Serif_14" are one family in two sizes,
// "DejaVu_Serif_Night" and "DejaVu_Serif_14_Night" the same in their night form. Smaller and larger
// type keep the family and the form.
namespace type_sizes {

// A font of the fonts folder and the height of its image in pixels.
struct FontSize {
    std::string name;
    int height;
};

// The font of the same family and form as `current` that is next in size, a step up when `larger`
// is set, else a step down; empty when there is none. Sizes are ordered by height, then by the
// number in the name.
std::string next(const std::string& current, const std::vector<FontSize>& fonts, bool larger);

// The fonts of the folder `folder` ("fonts") whose images can be read, with their heights.
std::vector<FontSize> list(const std::string& folder);

}
