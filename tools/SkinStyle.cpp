#include "tools/SkinStyle.h"

namespace {

SkinStyle chocolate()
{
    SkinStyle s;
    s.name = "Chocolate";
    s.header_top = { 104, 66, 42 };
    s.header_bottom = { 66, 41, 27 };
    s.title = { 246, 222, 178 };
    s.rule = { 198, 142, 82 };
    s.panel = { 46, 30, 22 };
    s.ink = { 244, 230, 206 };
    s.selection = { 118, 74, 45 };
    s.accent = { 214, 160, 92 };
    s.accent_dark = { 140, 92, 50 };
    s.small_ttf = "DejaVuSans.ttf";
    s.small_size = 10;
    s.big_ttf = "DejaVuSans.ttf";
    s.big_size = 13;
    s.title_ttf = "DejaVuSerif-Bold.ttf";
    s.title_size = 22;
    s.button_ttf = "DejaVuSans-Bold.ttf";
    return s;
}

SkinStyle paper()
{
    SkinStyle s;
    s.name = "Paper";
    s.header_top = { 70, 100, 138 };
    s.header_bottom = { 46, 70, 102 };
    s.title = { 250, 250, 246 };
    s.rule = { 132, 162, 200 };
    s.panel = { 246, 244, 238 };
    s.ink = { 34, 38, 46 };
    s.selection = { 204, 220, 240 };
    s.accent = { 74, 114, 166 };
    s.accent_dark = { 40, 66, 104 };
    s.small_ttf = "DejaVuSans.ttf";
    s.small_size = 10;
    s.big_ttf = "DejaVuSans.ttf";
    s.big_size = 13;
    s.title_ttf = "DejaVuSans-Bold.ttf";
    s.title_size = 21;
    s.button_ttf = "DejaVuSans-Bold.ttf";
    return s;
}

SkinStyle night()
{
    SkinStyle s;
    s.name = "Night";
    s.header_top = { 30, 36, 52 };
    s.header_bottom = { 18, 22, 34 };
    s.title = { 150, 186, 236 };
    s.rule = { 64, 90, 140 };
    s.panel = { 12, 14, 20 };
    s.ink = { 196, 204, 218 };
    s.selection = { 40, 52, 80 };
    s.accent = { 110, 150, 214 };
    s.accent_dark = { 60, 84, 130 };
    s.small_ttf = "DejaVuSans.ttf";
    s.small_size = 10;
    s.big_ttf = "DejaVuSans.ttf";
    s.big_size = 13;
    s.title_ttf = "DejaVuSerif-Bold.ttf";
    s.title_size = 22;
    s.button_ttf = "DejaVuSans-Bold.ttf";
    return s;
}

}

namespace skin_styles {

std::vector<std::string> names()
{
    return { "Chocolate", "Paper", "Night" };
}

std::optional<SkinStyle> find(const std::string& name)
{
    if (name == "Chocolate")
        return chocolate();
    if (name == "Paper")
        return paper();
    if (name == "Night")
        return night();
    return std::nullopt;
}

}
