// path.cfg from any bytes: the file selector starts in the remembered folder, lists and draws it,
// then walks down the first folder entry and up again; in the card's order or sorted, by the
// input's length.
#include "FuzzSupport.h"
#include "core/Buttons.h"
#include "gui/FileWidget.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "core/Shared.h"
#include "data/Options.h"
#include "states/SelectorState.h"

namespace {

// Presses B when the selected entry is a folder (a file would open the book and leave the screen).
void open_if_folder(SelectorState& selector)
{
    const Gui* gui = selector.get_gui();
    const auto* entry = static_cast<const FileWidget*>(gui->get_selected_widget());
    if (entry && entry->is_directory())
        selector.on_button_down(BUTTON_B);
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::enter_scratch_folder();
    shared::screen = fuzz_support::screen();
    fuzz_support::write_skin("Fuzz");
    GuiSkin::set_skin("Fuzz");
    shared::options = new Options();
    fuzz_support::write_file("books/inner/story.txt", "Once.\n");
    fuzz_support::write_file("books/notes.bin", "\x01\x02");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_support::write_file(SelectorState::PATH_FILE, data, size);
    const std::string folder = SelectorState::read_remembered_folder();
    fuzz_support::require(folder.find('\n') == std::string::npos, "the folder is one line");
    // The listing of a folder elsewhere on the machine could be of any size; the selector is run
    // on folders inside the scratch folder, which the fuzzer reaches by relative names.
    if (!folder.empty() && folder[0] == '/')
        return 0;
    shared::options->set_number(OPTION_SORT_LISTS, size % 2);
    SelectorState selector;
    selector.on_init();
    selector.think(true);
    open_if_folder(selector);
    selector.on_button_down(BUTTON_DOWN);
    open_if_folder(selector);
    selector.on_button_down(BUTTON_X);
    selector.on_button_down(BUTTON_UP);
    open_if_folder(selector);
    return 0;
}
