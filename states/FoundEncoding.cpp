/*
 * Asks the selected file entry to find its encoding, unless options are absent, the setting is
 * off, or the selection comes before the file entries.
 */
#include "states/FoundEncoding.h"

#include "core/Shared.h"
#include "data/Options.h"
#include "gui/FileWidget.h"
#include "gui/Gui.h"

namespace found_encoding {

void find_for_selected(Gui* gui, int first_file_entry)
{
    if (!shared::options || !shared::options->get_find_encoding() || gui->get_selected() < first_file_entry)
        return;
    static_cast<FileWidget*>(gui->get_selected_widget())->find_encoding();
}

}
