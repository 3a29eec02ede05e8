/*
 * One screen class holds two lists over the reader, the chapters or the bookmarks, chosen by
 * `kind`. Both fill `places` with byte offsets in the same order as the gui's entries, so
 * on_button_down can use the selected index to move the page or to remove a bookmark. While the
 * book is still being laid out, the chapter list keeps polling on each later pass of think. It
 * rebuilds whenever more headings are found or the laid-out per cent changes. chapters_listed and
 * percent_shown remember what the last build showed, and current_listed records whether it marked
 * the chapter being read.
 */
#include "states/PlacesState.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/Bookmarks.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "gui/Gui.h"
#include "gui/GuiSkin.h"
#include "gui/TextWidget.h"
#include "states/PlaceWords.h"
#include "states/ReaderPanel.h"
#include "states/Saying.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <cstdio>
#include <string>


PlacesState::PlacesState(Kind kind)
    : ReaderListScreen(reader_panel::LIST_X, reader_panel::TITLED_LIST_Y, reader_panel::LIST_WIDTH,
        reader_panel::LIST_BOTTOM - reader_panel::TITLED_LIST_Y)
    , kind(kind)
    , chapters_listed(0)
    , percent_shown(100)
    , current_listed(false)
{
}

void PlacesState::think(bool first_pass)
{
    ReaderListScreen::think(first_pass);
    // Only passes after the first poll the layout; the bookmarks do not change while this screen
    // is open.
    if (kind == CHAPTERS && !first_pass)
        follow_layout();
}

int PlacesState::laid_out_percent() const
{
    const PlainTextRenderer& renderer = *shared::plain_text_renderer;
    if (renderer.is_laid_out() || renderer.book_size() == 0)
        return 100;
    // The byte count is widened before it is multiplied by 100 so that a large book cannot
    // overflow. Example: 300000 of 1200000 bytes gives 25.
    return static_cast<int>(static_cast<unsigned long long>(renderer.laid_out_bytes()) * 100 / renderer.book_size());
}

void PlacesState::follow_layout()
{
    const size_t found = shared::plain_text_renderer->get_headings().size();
    // When nothing is new, there is no rebuild and no redraw, so polling on every pass costs
    // little.
    if (found == chapters_listed && laid_out_percent() == percent_shown)
        return;
    // Once the chapter read is found and selected, the selection is the reader's to move.
    const int selected = gui->get_selected();
    // current_listed is read before refresh overwrites it. If the last build had already marked
    // the chapter being read, the reader may have moved the selection since then, so that
    // selection is put back; otherwise the new build's selection stands.
    const bool kept = current_listed;
    refresh();
    // An index that the rebuilt list no longer holds is not restored.
    if (kept && selected >= 0 && selected < static_cast<int>(places.size()))
        gui->set_selected(selected);
    redraw();
}

void PlacesState::draw_header(SDL_Surface* target)
{
    std::string title = Translation::get(kind == CHAPTERS ? TR_READER_CHAPTERS : TR_READER_BOOKMARKS);
    // Until layout ends, the title shows how far the chapter search has reached, for example "  40
    // %".
    if (kind == CHAPTERS && percent_shown < 100) {
        char searched[16];
        std::snprintf(searched, sizeof searched, "  %d %%", percent_shown);
        title += searched;
    }
    reader_panel::draw_title(target, title.c_str());
}

void PlacesState::refresh()
{
    gui->clear();
    gui->set_paging(true);
    if (kind == CHAPTERS)
        list_chapters();
    else
        list_bookmarks();
    if (places.empty()) {
        // Said over as many lines as it takes, never cut by the panel.
        const std::vector<std::string> lines = reader_panel::wrapped(Translation::get(kind == CHAPTERS ? TR_NO_CHAPTERS : TR_NO_BOOKMARKS));
        for (size_t i = 0; i < lines.size(); i++)
            gui->add_widget(reader_panel::entry(lines[i], false, true));
        help = Translation::get(TR_BACK_HELP);
    } else {
        help = Translation::get(kind == CHAPTERS ? TR_CHAPTERS_HELP : TR_BOOKMARKS_HELP);
    }
}

// Each chapter by its per cent and title, a part's chapters set in under it; the list opens on
// the chapter that holds the top of the page, marked.
void PlacesState::list_chapters()
{
    PlainTextRenderer& renderer = *shared::plain_text_renderer;
    const std::vector<Heading>& headings = renderer.get_headings();
    chapters_listed = headings.size();
    percent_shown = laid_out_percent();
    const int height = shared::text_font->get_height();
    const uint32_t here = renderer.top_offset();
    // The chapter read is not known until the search has passed the page.
    const bool found_all_before_here = renderer.is_laid_out() || renderer.laid_out_bytes() > here;
    places.clear();
    int current = -1;
    bool in_part = false;
    for (size_t i = 0; i < headings.size(); i++) {
        const Heading& heading = headings[i];
        places.push_back(heading.offset);
        // Each heading at or before the top byte overwrites `current`, so the last such heading in
        // the list is the one marked.
        if (heading.offset <= here && found_all_before_here)
            current = static_cast<int>(i);
        // in_part stays true after the first part heading, so every later heading that is not a
        // part is set in with four spaces instead of two.
        in_part = in_part || heading.part;
        const std::string text = place_words::percent(place_words::percent_of_offset(renderer, height, heading.offset))
            + (in_part && !heading.part ? "    " : "  ") + heading.title;
        gui->add_widget(reader_panel::fitted_entry(text));
    }
    current_listed = current >= 0;
    if (current >= 0) {
        static_cast<TextWidget*>(gui->get_widget(current))->set_mark(GuiSkin::get_check_on());
        gui->set_selected(current);
    }
}

void PlacesState::list_bookmarks()
{
    PlainTextRenderer& renderer = *shared::plain_text_renderer;
    places = shared::bookmarks->of(shared::text->get_filename_string());
    const int height = shared::text_font->get_height();
    for (size_t i = 0; i < places.size(); i++)
        gui->add_widget(reader_panel::entry(place_words::describe(renderer, height, places[i]), true, false));
}

void PlacesState::on_button_down(int button)
{
    gui->on_button_down(button);
    // An empty list holds only the message lines, so the selection is forced to -1 and B and A do
    // nothing.
    const int selected = places.empty() ? -1 : gui->get_selected();
    if (button == BUTTON_X) {
        engine->change_to_state(STATE_READER_MENU);
        return;
    }
    if (button == BUTTON_B && selected >= 0) {
        shared::plain_text_renderer->go_to_offset(places[selected]);
        engine->change_to_state(STATE_READER);
        return;
    }
    if (button == BUTTON_A && selected >= 0 && kind == BOOKMARKS) {
        // A failed removal is said, and the list is still rebuilt from the bookmark store.
        if (!shared::bookmarks->remove(shared::text->get_filename_string(), places[selected]))
            Saying::say(TR_BOOKMARK_NOT_REMOVED);
        // refresh rebuilds `places`, so the old index is clamped to the new size. Example:
        // removing the last of three entries selects index 1; removing the only entry passes -1.
        refresh();
        // The entry that took the removed one's place stays selected.
        gui->set_selected(selected < static_cast<int>(places.size()) ? selected : static_cast<int>(places.size()) - 1);
    }
    // Every button other than X and B ends with a redraw, including after a removal.
    redraw();
}
