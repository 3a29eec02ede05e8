#include "states/ChooseSkinState.h"

#include "core/Shared.h"
#include "data/Options.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "gui/TextWidget.h"
#include "states/FolderListing.h"

#include <cstring>

void ChooseSkinState::rescan()
{
    std::vector<FolderEntry> entries;
    util::list_folder("skins", &entries);
    for (size_t k = 0; k < entries.size(); k++) {
        const FolderEntry& entry = entries[k];
        // Hidden folders are not skins; this leaves out "." and ".." as well.
        if (!entry.is_directory || entry.name.empty() || entry.name[0] == '.')
            continue;
        char* name = new char[entry.name.size() + 1];
        std::memcpy(name, entry.name.c_str(), entry.name.size() + 1);
        gui->add_widget(new TextWidget(name, true, false, true));
    }
}

void ChooseSkinState::apply(Widget* selected)
{
    shared::options->set_skin(static_cast<TextWidget*>(selected)->get_text());
    // The skin's pictures and fonts are read from the new folder when next drawn.
    GuiSkin::set_skin(shared::options->get_skin());
}
