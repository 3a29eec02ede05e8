#include "tools/SkinStyle.h"

namespace {

// Each style: its name; the title band's top, bottom, title and rule; the panel, ink, selection, accent
// and dark accent; the title's font and size.
const SkinStyle STYLES[] = {
    { "Chocolate", { 104, 66, 42 }, { 66, 41, 27 }, { 246, 222, 178 }, { 198, 142, 82 },
        { 46, 30, 22 }, { 244, 230, 206 }, { 118, 74, 45 }, { 214, 160, 92 }, { 140, 92, 50 },
        "DejaVuSerif-Bold.ttf", 22 },
    { "Paper", { 70, 100, 138 }, { 46, 70, 102 }, { 250, 250, 246 }, { 132, 162, 200 },
        { 246, 244, 238 }, { 34, 38, 46 }, { 204, 220, 240 }, { 74, 114, 166 }, { 40, 66, 104 },
        "DejaVuSans-Bold.ttf", 21 },
    { "Night", { 30, 36, 52 }, { 18, 22, 34 }, { 150, 186, 236 }, { 64, 90, 140 },
        { 12, 14, 20 }, { 196, 204, 218 }, { 40, 52, 80 }, { 110, 150, 214 }, { 60, 84, 130 },
        "DejaVuSerif-Bold.ttf", 22 },
};

}

namespace skin_styles {

std::vector<std::string> names()
{
    std::vector<std::string> all;
    for (const SkinStyle& style : STYLES)
        all.push_back(style.name);
    return all;
}

std::optional<SkinStyle> find(const std::string& name)
{
    for (const SkinStyle& style : STYLES) {
        if (style.name == name)
            return style;
    }
    return std::nullopt;
}

}
