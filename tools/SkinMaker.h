#pragma once

#include "tools/Canvas.h"
#include "tools/SkinStyle.h"
#include <string>

// Draws a complete skin folder: the background, the list's small pictures, both interface fonts and
// the selection colour, all from one style.
class SkinMaker {
public:
    // ttf_folder holds the TrueType files the style names.
    SkinMaker(SkinStyle style, std::string ttf_folder);

    // Writes every file of the skin into folder (which must exist); false with error() on the first failure.
    bool make(const std::string& folder);
    const std::string& error() const { return message; }

    tools::Canvas background() const;
    tools::Canvas arrow(bool up) const;
    tools::Canvas check(bool ticked) const;
    tools::Canvas folder_icon() const;
    tools::Canvas text_icon() const;
    tools::Canvas binary_icon() const;

private:
    bool save(const tools::Canvas& picture, const std::string& path);
    bool make_font(const std::string& path, bool small);
    bool write_colour(const std::string& path);
    tools::Canvas page_icon(bool text) const;

    SkinStyle style;
    std::string ttf_folder;
    std::string message;
};
