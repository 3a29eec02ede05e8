#include "states/ChooseFontState.h"

#include "core/ResourceFallback.h"
#include "core/Shared.h"
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "gui/FontWidget.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "states/FolderListing.h"

std::vector<std::string> ChooseFontState::item_names()
{
    // Whatever the extension is, four bytes go: "DejaVu_Serif.bmp" becomes "DejaVu_Serif".
    std::vector<std::string> names = util::list_file_names("fonts");
    for (size_t k = 0; k < names.size(); k++)
        names[k] = util::cut_extension(names[k], 4);
    return names;
}

Widget* ChooseFontState::make_entry(const std::string& name, bool in_use)
{
    FontWidget* entry = new FontWidget(name);
    if (in_use)
        entry->set_icon(GuiSkin::get_check_on(), false);
    return entry;
}

void ChooseFontState::apply(Widget* selected)
{
    shared::options->set_font(static_cast<FontWidget*>(selected)->get_name());
    // The document is laid out in the new font the next time one is loaded.
    fallback::load_document_font(shared::text_font, shared::options->get_font());
}
