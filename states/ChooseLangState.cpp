/*
 * Lists the language files with five bytes of extension cut, and on B stores the chosen name and
 * switches the translations to it.
 */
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
    const std::vector<std::string> names = util::list_file_names("lang");
    for (size_t k = 0; k < names.size(); k++)
        gui->add_widget(new LangWidget(util::cut_extension(names[k], 5)));
}

void ChooseLangState::apply(Widget* selected)
{
    shared::options->set_lang(static_cast<LangWidget*>(selected)->get_name());
    Translation::set_lang(shared::options->get_lang());
}
