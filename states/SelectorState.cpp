#include "states/SelectorState.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/ScreenLayout.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/AtomicFile.h"
#include "data/History.h"
#include "data/Options.h"
#include "data/ParentFolder.h"
#include "data/PlaceStore.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "graphics/NameText.h"
#include "gui/FileWidget.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "states/ChosenEncoding.h"
#include "states/FolderListing.h"
#include "states/Saying.h"
#include "states/NameOrder.h"
#include "states/FoundEncoding.h"
#include "text/Text.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>
#include <vector>

const char* const SelectorState::PATH_FILE = "path.cfg";

SelectorState::SelectorState()
    : ListScreen(10, 80, 300, 130)
    , filter(false)
{
}

std::string SelectorState::read_remembered_folder()
{
    std::ifstream in(PATH_FILE, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line))
        return std::string();
    // A folder name may hold blanks; only the line end (LF, or CR LF) is not part of it.
    if (!line.empty() && line[line.size() - 1] == '\r')
        line.erase(line.size() - 1);
    // A folder given from the working folder (as the run folder's own path.cfg names its books, so that
    // the folder can be moved) is made whole, so that ".." leads on up from it.
    char here[4096];
    if (!line.empty() && line[0] != '/' && getcwd(here, sizeof here))
        line = std::string(here) + "/" + line;
    return line;
}

bool SelectorState::is_text_name(const std::string& name)
{
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".txt") == 0;
}

void SelectorState::on_init()
{
    folder = read_remembered_folder();
    ListScreen::on_init();
    gui->set_paging(true);
    filter = false;
    toggle_filter();
}

void SelectorState::refresh()
{
    help = Translation::get(filter ? TR_SELECTOR_HELP_TEXT_ONLY : TR_SELECTOR_HELP_ALL);
    rescan();
}

void SelectorState::toggle_filter()
{
    filter = !filter;
    refresh();
}

// Folders first, then files, each in the order the listing gives them or sorted by name.
void SelectorState::rescan()
{
    gui->clear();
    if (folder.size() > 1)
        gui->add_widget(new FileWidget(folder, "..", true, GuiSkin::get_icon_folder()));

    const bool sorted = shared::options->get_sort_lists();
    std::vector<FolderEntry> entries;
    util::list_folder(folder, &entries);
    if (sorted)
        name_order::sort_entries(&entries);
    for (size_t k = 0; k < entries.size(); k++) {
        const FolderEntry& entry = entries[k];
        if (entry.is_directory && entry.name != "." && entry.name != "..")
            gui->add_widget(new FileWidget(folder, entry.name, true, GuiSkin::get_icon_folder()));
    }

    std::vector<std::string> names = util::list_file_names(folder);
    if (sorted)
        name_order::sort_names(&names);
    for (size_t k = 0; k < names.size(); k++) {
        const std::string& name = names[k];
        if (!is_text_name(name) && filter)
            continue;
        FileWidget* entry = new FileWidget(folder, name, false, is_text_name(name) ? GuiSkin::get_icon_text() : GuiSkin::get_icon_binary());
        chosen_encoding::apply(entry, entry->get_full_name());
        gui->add_widget(entry);
    }
    found_encoding::find_for_selected(gui, 0);
}

void SelectorState::draw_header(SDL_Surface* target)
{
    name_text::draw(*GuiSkin::get_small_font(), folder.c_str(), target, FOLDER_X, FOLDER_Y, ScreenLayout::WIDTH - 2 * FOLDER_X, false);
}

void SelectorState::on_button_down(int button)
{
    gui->on_button_down(button);
    found_encoding::find_for_selected(gui, 0);
    // B on a file changes nothing in the list and the loading screen covers it at once.
    if (button != BUTTON_B || !file_selected())
        redraw();
    switch (button) {
    case BUTTON_START:
        engine->change_to_state(STATE_MENU);
        break;
    case BUTTON_X:
        toggle_filter();
        redraw();
        break;
    case BUTTON_A:
        if (file_selected()) {
            const FileWidget* entry = static_cast<const FileWidget*>(gui->get_selected_widget());
            if (!chosen_encoding::remember(entry->get_full_name(), entry->get_encoding()))
                Saying::say(TR_SETTINGS_NOT_SAVED);
        }
        redraw();
        break;
    case BUTTON_B: {
        if (gui->get_selected() < 0)
            break;
        const FileWidget* entry = static_cast<const FileWidget*>(gui->get_selected_widget());
        if (!entry->is_directory()) {
            open_file(entry->get_full_name(), entry->get_encoding());
            break;
        }
        std::string came_from;
        if (entry->get_filename() == "..")
            came_from = go_up();
        else
            go_into(entry->get_filename());
        rescan();
        select_folder(came_from);
        redraw();
        break;
    }
    default:
        break;
    }
}

bool SelectorState::file_selected() const
{
    if (gui->get_selected() < 0)
        return false;
    return !static_cast<const FileWidget*>(gui->get_selected_widget())->is_directory();
}

std::string SelectorState::go_up()
{
    // A path without any "/" cannot go up.
    const std::string::size_type slash = folder.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    const std::string left = folder.substr(slash + 1);
    folder = util::parent_folder(folder);
    return left;
}

void SelectorState::select_folder(const std::string& name)
{
    if (name.empty())
        return;
    for (int k = 0; k < gui->get_widget_count(); k++) {
        const FileWidget* entry = static_cast<const FileWidget*>(gui->get_widget(k));
        if (entry->is_directory() && entry->get_filename() == name) {
            gui->set_selected(k);
            return;
        }
    }
}

void SelectorState::go_into(const std::string& name)
{
    if (folder != "/")
        folder += "/";
    folder += name;
}

// Remembers the folder for the next run, names the file on the document, records it in the
// history from its beginning, or from where it was left when books resume, and hands over to the
// loading screen.
void SelectorState::open_file(const std::string& full_name, int encoding)
{
    // Only this run would lose the folder: it is not worth a word.
    if (!util::write_file_atomically(PATH_FILE, folder + "\n"))
        std::fprintf(stderr, "%s could not be written\n", PATH_FILE);
    shared::text->set_file(full_name, encoding);
    Place place;
    if (!shared::options->get_resume() || !shared::places->find(full_name, &place))
        place = Place();
    if (!shared::history->add(full_name, place.percent()))
        Saying::say(TR_PLACE_NOT_SAVED);
    engine->change_to_state(STATE_LOADING);
}
