#include "states/ChooseLangState.h"

#include "core/Shared.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "gui/LangWidget.h"
#include "states/FolderListing.h"

std::vector<std::string> ChooseLangState::item_names()
{
    // Five bytes go, the length of ".lang".
    std::vector<std::string> names = util::list_file_names("lang");
    for (size_t k = 0; k < names.size(); k++)
        names[k] = util::cut_extension(names[k], 5);
    return names;
}

Widget* ChooseLangState::make_entry(const std::string& name, bool in_use)
{
    LangWidget* entry = new LangWidget(name);
    if (in_use)
        entry->set_icon(GuiSkin::get_check_on(), false);
    return entry;
}

void ChooseLangState::apply(Widget* selected)
{
    shared::options->set_lang(static_cast<LangWidget*>(selected)->get_name());
    Translation::set_lang(shared::options->get_lang());
}
