#include "states/ChooseSkinState.h"

#include "core/Shared.h"
#include "data/Options.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "gui/TextWidget.h"
#include "states/FolderListing.h"

#include <cstring>

std::vector<std::string> ChooseSkinState::item_names()
{
    std::vector<FolderEntry> entries;
    util::list_folder("skins", &entries);
    std::vector<std::string> names;
    for (size_t k = 0; k < entries.size(); k++) {
        const FolderEntry& entry = entries[k];
        // Hidden folders are not skins; this leaves out "." and ".." as well.
        if (entry.is_directory && !entry.name.empty() && entry.name[0] != '.')
            names.push_back(entry.name);
    }
    return names;
}

Widget* ChooseSkinState::make_entry(const std::string& name, bool in_use)
{
    char* text = new char[name.size() + 1];
    std::memcpy(text, name.c_str(), name.size() + 1);
    TextWidget* entry = new TextWidget(text, true, false, true);
    if (in_use)
        entry->set_mark(GuiSkin::get_check_on());
    return entry;
}

void ChooseSkinState::apply(Widget* selected)
{
    shared::options->set_skin(static_cast<TextWidget*>(selected)->get_text());
    // The skin's pictures and fonts are read from the new folder when next drawn.
    GuiSkin::set_skin(shared::options->get_skin());
}
