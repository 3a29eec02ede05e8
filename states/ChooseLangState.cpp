#include "states/ChooseLangState.h"

#include "core/Shared.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "gui/Gui.h"
#include "gui/LangWidget.h"
#include "states/FolderListing.h"

void ChooseLangState::rescan()
{
    // Five bytes go, the length of ".lang".
    for (const std::string& name : util::list_file_names("lang"))
        gui->add_widget(new LangWidget(util::cut_extension(name, 5)));
}

void ChooseLangState::apply(Widget* selected)
{
    shared::options->set_lang(static_cast<LangWidget*>(selected)->get_name());
    Translation::set_lang(shared::options->get_lang());
}
