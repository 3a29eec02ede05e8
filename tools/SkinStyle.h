#pragma once

#include "tools/Canvas.h"
#include <optional>
#include <string>
#include <vector>

// The colours and fonts of one bundled skin.
struct SkinStyle {
    std::string name;
    tools::Rgb header_top;      // the title band's gradient
    tools::Rgb header_bottom;
    tools::Rgb title;           // the program's name in the title band
    tools::Rgb rule;            // the line under the title band
    tools::Rgb panel;           // everything below the band; both interface fonts are rendered against it
    tools::Rgb ink;             // interface text
    tools::Rgb selection;       // the selection box
    tools::Rgb accent;          // icons, arrows and ticked check boxes
    tools::Rgb accent_dark;     // outlines and shading of the icons
    std::string title_ttf;      // file names inside the TrueType folder
    int title_size;
    // The interface fonts, the same in every bundled skin.
    std::string small_ttf { "DejaVuSans.ttf" };
    int small_size { 10 };
    std::string big_ttf { "DejaVuSans.ttf" };
    int big_size { 13 };
    std::string button_ttf { "DejaVuSans-Bold.ttf" };
};

namespace skin_styles {
std::vector<std::string> names();
std::optional<SkinStyle> find(const std::string& name);
}
