/*
 * Builds the reader's menu from READER_MENU on every visit, keeping only the entries whose action
 * can act now and recording their actions in a vector that runs parallel to the list rows. The
 * bookmark and paragraph entries switch to their "on" wording, and the encoding entry gains the
 * encoding's name. B runs the selected row's action: some actions open another state at once,
 * while the rest change the book (a move, a bookmark or a new layout) and then return to the
 * reader. refresh finds the neighbouring type sizes that can_act checks.
 */
#include "states/ReaderMenuState.h"

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/Bookmarks.h"
#include "data/Options.h"
#include "graphics/Encoding.h"
#include "graphics/EncodingGuess.h"
#include "gui/Gui.h"
#include "states/BookRelayout.h"
#include "states/ReaderPanel.h"
#include "states/ReaderState.h"
#include "states/Saying.h"
#include "states/SearchSession.h"
#include "states/TypeSizes.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"


// The list starts at UNTITLED_LIST_Y (16) and runs to LIST_BOTTOM (224), so it is 208 pixels tall.
ReaderMenuState::ReaderMenuState()
    : ReaderListScreen(reader_panel::LIST_X, reader_panel::UNTITLED_LIST_Y, reader_panel::LIST_WIDTH,
        reader_panel::LIST_BOTTOM - reader_panel::UNTITLED_LIST_Y)
{
}

bool ReaderMenuState::can_act(ReaderAction action) const
{
    switch (action) {
    case READER_SMALLER_TYPE:
        // Empty when the font's family has no size in that direction, which hides the entry.
        return !smaller_font.empty();
    case READER_LARGER_TYPE:
        return !larger_font.empty();
    case READER_PARAGRAPHS:
        return shared::text->is_wrapped();
    case READER_SEARCH_AGAIN:
    case READER_SEARCH_BACK:
    case READER_ALL_MATCHES:
        // All three repeat the last search, so they need one to have been made.
        return search_session::made();
    default:
        return true;
    }
}

bool ReaderMenuState::is_on(ReaderAction action) const
{
    // Keyed by the book's file name and the top line's byte offset, the same key that act uses to
    // add or remove a bookmark.
    if (action == READER_BOOKMARK_HERE)
        return shared::bookmarks->has(shared::text->get_filename_string(), shared::plain_text_renderer->top_offset());
    if (action == READER_PARAGRAPHS)
        return shared::text->joins_paragraphs();
    return false;
}

std::string ReaderMenuState::text_of(const ReaderMenuEntry& entry) const
{
    // Entries with text_when_on of -1 never call is_on; for example, paragraphs with joining on
    // show TR_READER_PARAGRAPHS_JOINED.
    const int id = entry.text_when_on >= 0 && is_on(entry.action) ? entry.text_when_on : entry.text;
    std::string text = Translation::get(id);
    if (entry.action == READER_ENCODING)
        text += std::string(" ") + encoding_name(shared::text->get_encoding());
    return text;
}

// Rebuilt on every visit: the bookmark entry and the sizes follow the page and the font.
void ReaderMenuState::refresh()
{
    // Looked up afresh on each visit, so both neighbours follow the font option as it is now.
    const std::vector<type_sizes::FontSize> fonts = type_sizes::list("fonts");
    smaller_font = type_sizes::next(shared::options->get_font(), fonts, false);
    larger_font = type_sizes::next(shared::options->get_font(), fonts, true);
    gui->clear();
    actions.clear();
    // Rows and actions are pushed together, so actions[i] is row i's action.
    for (int i = 0; i < READER_MENU_SIZE; i++) {
        if (!can_act(READER_MENU[i].action))
            continue;
        gui->add_widget(reader_panel::entry(text_of(READER_MENU[i]), true, true));
        actions.push_back(READER_MENU[i].action);
    }
    help = Translation::get(TR_READER_MENU_HELP);
}

void ReaderMenuState::on_button_down(int button)
{
    // The list gets every button first, so arrows move the selection even on the lines below.
    gui->on_button_down(button);
    if (button == BUTTON_X || button == BUTTON_START) {
        engine->change_to_state(STATE_READER);
        return;
    }
    const int selected = gui->get_selected();
    // Guards an empty list and any row without a recorded action.
    if (button == BUTTON_B && selected >= 0 && selected < static_cast<int>(actions.size())) {
        act(actions[selected]);
        return;
    }
    redraw();
}

void ReaderMenuState::act(ReaderAction action)
{
    // Read before the switch because the bookmark case needs both values.
    const std::string book = shared::text->get_filename_string();
    const uint32_t top = shared::plain_text_renderer->top_offset();
    switch (action) {
    case READER_GO_TO:
        engine->change_to_state(STATE_GO_TO);
        return;
    case READER_SEARCH:
        engine->change_to_state(STATE_KEYBOARD);
        return;
    case READER_SEARCH_AGAIN:
        search_session::repeat(BookSearch::FORWARD);
        engine->change_to_state(STATE_SEARCHING);
        return;
    case READER_SEARCH_BACK:
        search_session::repeat(BookSearch::BACKWARD);
        engine->change_to_state(STATE_SEARCHING);
        return;
    case READER_ALL_MATCHES:
        search_session::repeat(BookSearch::ALL);
        engine->change_to_state(STATE_SEARCHING);
        return;
    case READER_BEGINNING:
        shared::text->go_to_line(0);
        break;
    case READER_END:
        shared::plain_text_renderer->go_to_share(100.0f);
        break;
    case READER_CHAPTERS:
        engine->change_to_state(STATE_CHAPTERS);
        return;
    case READER_BOOKMARKS:
        engine->change_to_state(STATE_BOOKMARKS);
        return;
    case READER_BOOKMARK_HERE:
        // Toggles the bookmark at the top line, and the saying reports whether the store took the
        // change.
        if (shared::bookmarks->has(book, top))
            Saying::say(shared::bookmarks->remove(book, top) ? TR_BOOKMARK_REMOVED : TR_BOOKMARK_NOT_REMOVED);
        else
            Saying::say(shared::bookmarks->add(book, top) ? TR_BOOKMARK_ADDED : TR_BOOKMARK_NOT_SAVED);
        break;
    case READER_PARAGRAPHS: {
        // Remembered for this book; the same text stays at the top.
        BookRelayout::Choices wanted = BookRelayout::current();
        // Only the joining choice is flipped; the encoding and font stay as they are.
        wanted.joined = !wanted.joined;
        BookRelayout relayout;
        relayout.run(wanted);
        break;
    }
    case READER_ENCODING: {
        BookRelayout::Choices wanted = BookRelayout::current();
        // next_encoding steps on from the current encoding and is also given the encoding guessed
        // for the file.
        wanted.encoding = next_encoding(wanted.encoding, encoding_guess::of_file(book));
        BookRelayout relayout;
        relayout.run(wanted);
        break;
    }
    case READER_SMALLER_TYPE:
        change_type(false);
        break;
    case READER_LARGER_TYPE:
        change_type(true);
        break;
    case READER_BACK:
        break;
    }
    // Every case that breaks ends here, back on the page.
    engine->change_to_state(STATE_READER);
}

// Kept like a font chosen in the font chooser: in the options, saved with them.
void ReaderMenuState::change_type(bool larger)
{
    BookRelayout::Choices wanted = BookRelayout::current();
    wanted.font = larger ? larger_font : smaller_font;
    BookRelayout relayout;
    relayout.run(wanted);
}
