// A skin's gui_color.cfg from any bytes: read, then the selection box drawn in that colour on the
// 16-bit screen, at sizes down to nothing and across every edge.
#include "FuzzSupport.h"
#include "gui/GuiSkin.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::enter_scratch_folder();
    fuzz_support::screen();
    fuzz_support::write_file("skins/Fuzz/.keep", "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_support::write_file("skins/Fuzz/gui_color.cfg", data, size);
    GuiSkin::set_skin("Fuzz");
    GuiSkin::get_selected_color();
    const int boxes[][4] = { { 10, 80, 300, 20 }, { -5, -5, 3, 3 }, { 318, 238, 40, 40 }, { 0, 0, 0, 0 },
        { 100, 100, -20, 2 }, { -40000, 30000, 80000, 70000 } };
    SDL_Surface* screen = fuzz_support::screen();
    for (const auto& box : boxes)
        GuiSkin::draw_selection(screen, box[0], box[1], box[2], box[3]);
    return 0;
}
