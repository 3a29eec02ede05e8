#include "states/ChooseFontState.h"

#include "core/ResourceFallback.h"
#include "core/Shared.h"
#include "data/Options.h"
#include "graphics/BitmapFont.h"
#include "gui/FontWidget.h"
#include "gui/Gui.h"
#include "states/FolderListing.h"

void ChooseFontState::rescan()
{
    // Whatever the extension is, four bytes go: "DejaVu_Serif.bmp" becomes "DejaVu_Serif".
    const std::vector<std::string> names = util::list_file_names("fonts");
    for (size_t k = 0; k < names.size(); k++)
        gui->add_widget(new FontWidget(util::cut_extension(names[k], 4)));
}

void ChooseFontState::apply(Widget* selected)
{
    shared::options->set_font(static_cast<FontWidget*>(selected)->get_name());
    // The document is laid out in the new font the next time one is loaded.
    fallback::load_document_font(shared::text_font, shared::options->get_font());
}
