// Where a book is left, kept once and trusted: the history, the place store and the page a book
// opens at agree whatever the setting, and nothing that failed moves or wipes a place. On the real
// screens, with a tiny skin and fonts.
#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/AtomicFile.h"
#include "data/BookChoices.h"
#include "data/Bookmarks.h"
#include "data/History.h"
#include "data/Options.h"
#include "data/PlaceStore.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "graphics/Encoding.h"
#include "graphics/GlyphTable.h"
#include "gui/FileWidget.h"
#include "gui/Gui.h"
#include "states/GoToState.h"
#include "states/HistoryState.h"
#include "states/LoadingState.h"
#include "states/MenuState.h"
#include "states/PreferencesState.h"
#include "states/ReaderMenuState.h"
#include "states/ReaderState.h"
#include "states/Saying.h"
#include "states/SelectorState.h"
#include "support/ScreenFixture.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

using namespace screen_fixture;
namespace fs = std::filesystem;

// While set, the next allocation of a block of the line index (8.3 KB, where the font's tables take
// 128 KB) fails, once: memory running short in the middle of a layout.
namespace {
bool fail_next_index_run = false;
}

void* operator new(std::size_t size)
{
    if (fail_next_index_run && size > 8 * 1024 && size <= 9 * 1024) {
        fail_next_index_run = false;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
// The compiler pairs operator new with operator delete; these pair malloc with free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

const int LINES = 2000;

std::string numbered_lines(int count)
{
    std::string text;
    for (int i = 0; i < count; i++)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

// A folder under a file's temporary name makes its next write fail, even for root, as a full or
// write-protected card does.
void block_writes(ScreenWorld& world, const std::string& file)
{
    world.make_dir(util::atomic_temp_name(file));
    world.write_file(util::atomic_temp_name(file) + "/keep", "x");
}

void allow_writes(ScreenWorld& world, const std::string& file)
{
    fs::remove_all(world.path(util::atomic_temp_name(file)));
}

class PlaceRecordTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        world.write_file("books/book.txt", numbered_lines(LINES));
        book = world.path("books/book.txt");
        // Read when the file list is registered.
        world.write_file("path.cfg", world.path("books") + "\n");
        world.add_state(new MenuState(), STATE_MENU);
        world.add_state(new SelectorState(), STATE_SELECTOR);
        world.add_state(new LoadingState(), STATE_LOADING);
        world.add_state(new ReaderState(), STATE_READER);
        world.add_state(history_screen = new HistoryState(), STATE_HISTORY);
        world.add_state(menu = new ReaderMenuState(), STATE_READER_MENU);
        world.add_state(go_to = new GoToState(), STATE_GO_TO);
        world.add_state(preferences = new PreferencesState(), STATE_PREFERENCES);
        // A larger size of the test font, the same family.
        fixture::make_font_bmp(world.path(std::string("fonts/") + NAME + "_14.bmp"),
            std::vector<int>(glyph_table::short_form().size(), 7), 16, SEPARATOR, PAGE, DOC_INK);
        world.run_passes(1, STATE_MENU);
    }

    void press(int button)
    {
        ScreenWorld::push_pad_button(button);
        world.run_passes(2);
    }

    void set_resume(bool on) { shared::options->set_number(OPTION_RESUME, on); }

    // From the main menu: the file list, its only book, B.
    void open_from_file_list()
    {
        shared::app->change_to_state(STATE_SELECTOR);
        world.run_passes(1);
        press(BUTTON_DOWN);
        press(BUTTON_B);
    }

    // From the main menu: the history, its newest entry (selected first), B.
    void open_from_history()
    {
        shared::app->change_to_state(STATE_HISTORY);
        world.run_passes(1);
        press(BUTTON_B);
    }

    void go_to_percent(float percent)
    {
        shared::text->go_to_percent(percent);
        shared::app->change_to_state(STATE_READER);
        world.run_passes(1);
    }

    // The reader's menu, the entry that does `action`, B.
    void choose(ReaderAction action)
    {
        press(BUTTON_SELECT);
        ASSERT_EQ(world.current_state(), STATE_READER_MENU);
        const std::vector<ReaderAction>& actions = menu->get_actions();
        int index = 0;
        while (index < static_cast<int>(actions.size()) && actions[index] != action)
            index++;
        ASSERT_LT(index, static_cast<int>(actions.size())) << "the menu lacks entry " << action;
        while (menu->get_gui()->get_selected() < index)
            press(BUTTON_DOWN);
        press(BUTTON_B);
    }

    float history_percent()
    {
        shared::history->load();
        for (int i = shared::history->get_item_count() - 1; i >= 0; i--) {
            if (shared::history->get_item_filename(i) == book)
                return shared::history->get_item_percent(i);
        }
        return -1.0f;
    }

    Place stored_place()
    {
        PlaceStore places(PlaceStore::FILE_NAME);
        places.load();
        Place place(0xFFFFFFFFu, -1);
        places.find(book, &place);
        return place;
    }

    static int position() { return shared::plain_text_renderer->get_position(); }
    static int line_height() { return shared::text_font->get_height(); }

    std::string book;
    HistoryState* history_screen { nullptr };
    ReaderMenuState* menu { nullptr };
    GoToState* go_to { nullptr };
    PreferencesState* preferences { nullptr };
};

// Read to 30 % with books resuming, to 60 % without, then resuming again: the history says 60 %
// and opens the book there, and the file list too.
TEST_F(PlaceRecordTest, TheHistoryOpensTheBookWhereItSaysWhateverTheSetting)
{
    set_resume(true);
    open_from_file_list();
    go_to_percent(30);
    press(BUTTON_START);
    set_resume(false);
    open_from_history();
    ASSERT_EQ(world.current_state(), STATE_READER);
    EXPECT_NEAR(shared::text->get_percent(), 30, 0.1);
    go_to_percent(60);
    const int left_at = position();
    const uint32_t top = shared::plain_text_renderer->top_offset();
    press(BUTTON_START);
    EXPECT_NEAR(history_percent(), 60, 0.1);
    EXPECT_EQ(stored_place().offset, top) << "the place store is written with the setting off too";

    set_resume(true);
    open_from_history();
    EXPECT_EQ(position(), left_at) << "the history said " << history_percent() << " %";
    press(BUTTON_START);
    open_from_file_list();
    EXPECT_EQ(position(), left_at);
    EXPECT_NEAR(history_percent(), shared::text->get_percent(), 0.01);
}

// Turning the setting on keeps every place read before: the file list opens the book where the
// history holds it, and the history keeps it.
TEST_F(PlaceRecordTest, TurningTheSettingOnForgetsNoPlace)
{
    set_resume(false);
    open_from_file_list();
    go_to_percent(50);
    const int left_at = position();
    press(BUTTON_START);
    set_resume(true);
    open_from_file_list();
    EXPECT_EQ(position(), left_at);
    EXPECT_NEAR(history_percent(), 50, 0.1);
}

// A book moved away after it was read: opening it from the history says so, goes back to the
// history, and writes nothing.
TEST_F(PlaceRecordTest, ABookThatCannotBeOpenedKeepsItsPlace)
{
    open_from_file_list();
    go_to_percent(50);
    press(BUTTON_START);
    const std::string history_before = world.read_file("history.dat");
    const std::string places_before = world.read_file(PlaceStore::FILE_NAME);
    fs::rename(book, book + ".moved");

    open_from_history();
    EXPECT_EQ(world.current_state(), STATE_HISTORY);
    ASSERT_NE(Saying::current(), nullptr);
    EXPECT_EQ(std::string(Saying::current()), lang_line(TR_BOOK_NOT_OPENED));
    press(BUTTON_START);
    EXPECT_EQ(world.read_file("history.dat"), history_before);
    EXPECT_EQ(world.read_file(PlaceStore::FILE_NAME), places_before);

    // Renamed while it is read, it cannot be laid out again in a larger type: the reader leaves it,
    // and its place stays as it was.
    fs::rename(book + ".moved", book);
    open_from_history();
    ASSERT_EQ(world.current_state(), STATE_READER);
    fs::rename(book, book + ".moved");
    choose(READER_LARGER_TYPE);
    world.run_passes(2);
    EXPECT_EQ(world.current_state(), STATE_SELECTOR);
    EXPECT_EQ(shared::options->get_font(), NAME) << "the type size goes back";
    press(BUTTON_START);
    EXPECT_EQ(world.read_file("history.dat"), history_before);
    EXPECT_EQ(world.read_file(PlaceStore::FILE_NAME), places_before);
}

// Memory runs short while the book is laid out in a larger type: the old type and layout come back
// with the same top line, it is said, and the place recorded is the place shown.
TEST_F(PlaceRecordTest, ALayoutShortOfMemoryGoesBackToTheOldOne)
{
    open_from_file_list();
    go_to_percent(40);
    const int lines = shared::plain_text_renderer->get_line_count();
    const uint32_t top = shared::plain_text_renderer->top_offset();
    fail_next_index_run = true;
    choose(READER_LARGER_TYPE);
    ASSERT_FALSE(fail_next_index_run) << "the layout ran short of memory";
    ASSERT_EQ(world.current_state(), STATE_READER);
    ASSERT_NE(Saying::current(), nullptr);
    EXPECT_EQ(std::string(Saying::current()), lang_line(TR_LAYOUT_KEPT));
    EXPECT_EQ(shared::options->get_font(), NAME);
    EXPECT_EQ(shared::text_font->get_height(), DOC_H);
    EXPECT_EQ(shared::plain_text_renderer->get_line_count(), lines);
    EXPECT_EQ(shared::plain_text_renderer->top_offset(), top);
    press(BUTTON_START);
    EXPECT_NEAR(history_percent(), 40, 0.1);
    EXPECT_EQ(stored_place().offset, top);
}

// A new type size chosen before the book is laid out whole shows the page at the same text at once,
// laid out from a little before it, and lays out the rest while the reader rests.
TEST_F(PlaceRecordTest, ANewTypeSizeBeforeTheLayoutEndsKeepsThePageAndLaysOutTheRestLater)
{
    const std::string text = numbered_lines(300000);
    world.write_file("books/book.txt", text);
    open_from_file_list();
    ASSERT_FALSE(shared::text->is_laid_out());
    shared::plain_text_renderer->go_to_offset(static_cast<uint32_t>(text.find("line 250000\n")));
    const uint32_t top = shared::plain_text_renderer->top_offset();
    ASSERT_EQ(top, text.find("line 250000\n"));
    choose(READER_LARGER_TYPE);
    ASSERT_EQ(world.current_state(), STATE_READER);
    EXPECT_EQ(shared::text_font->get_height(), 16);
    EXPECT_EQ(shared::plain_text_renderer->top_offset(), top);
    EXPECT_FALSE(shared::text->is_laid_out());
    EXPECT_LT(shared::plain_text_renderer->laid_out_bytes(), text.size() / 4);
    int passes = 0;
    while (!shared::text->is_laid_out() && passes++ < 200)
        world.run_passes(1);
    EXPECT_TRUE(shared::text->is_laid_out());
    EXPECT_EQ(shared::plain_text_renderer->top_offset(), top);
    EXPECT_EQ(shared::plain_text_renderer->get_position(), 250000 * 16);
}

// A bookmark the card would not take is said as not saved, from the reader's menu as from Y.
TEST_F(PlaceRecordTest, TheReadersMenuSaysABookmarkWasNotSaved)
{
    open_from_file_list();
    block_writes(world, BOOKMARKS_FILE);
    choose(READER_BOOKMARK_HERE);
    ASSERT_NE(Saying::current(), nullptr);
    EXPECT_EQ(std::string(Saying::current()), lang_line(TR_BOOKMARK_NOT_SAVED));
    EXPECT_FALSE(shared::bookmarks->has(book, shared::plain_text_renderer->top_offset()));

    allow_writes(world, BOOKMARKS_FILE);
    choose(READER_BOOKMARK_HERE);
    EXPECT_EQ(std::string(Saying::current()), lang_line(TR_BOOKMARK_ADDED));
    block_writes(world, BOOKMARKS_FILE);
    choose(READER_BOOKMARK_HERE);
    EXPECT_EQ(std::string(Saying::current()), lang_line(TR_BOOKMARK_NOT_REMOVED));
    EXPECT_TRUE(shared::bookmarks->has(book, shared::plain_text_renderer->top_offset()));
}

// The encoding chosen in the reader's menu is the book's wherever it is listed and opened again.
TEST_F(PlaceRecordTest, TheEncodingChosenForABookIsKept)
{
    open_from_file_list();
    ASSERT_EQ(shared::text->get_encoding(), ENCODING_LATIN1);
    choose(READER_ENCODING);
    EXPECT_EQ(shared::text->get_encoding(), ENCODING_UTF8);
    press(BUTTON_START);

    shared::app->change_to_state(STATE_HISTORY);
    world.run_passes(2);
    ASSERT_EQ(history_screen->get_gui()->get_widget_count(), 3);
    const FileWidget* listed = static_cast<const FileWidget*>(history_screen->get_gui()->get_widget(2));
    EXPECT_EQ(listed->get_encoding(), ENCODING_UTF8);
    press(BUTTON_START);
    open_from_file_list();
    EXPECT_EQ(shared::text->get_encoding(), ENCODING_UTF8);
    press(BUTTON_START);
    open_from_history();
    EXPECT_EQ(shared::text->get_encoding(), ENCODING_UTF8);

    // With the encoding found from the file (ISO 8859-1 for this one), the choice made by hand wins.
    press(BUTTON_START);
    shared::options->set_find_encoding(true);
    open_from_file_list();
    EXPECT_EQ(shared::text->get_encoding(), ENCODING_UTF8);
}

// Go to starts exactly where the reader is: B without a move stays on the page.
TEST_F(PlaceRecordTest, GoToWithoutAChangeStaysOnThePage)
{
    open_from_file_list();
    shared::plain_text_renderer->go_to_line(11);
    shared::app->change_to_state(STATE_READER);
    world.run_passes(1);
    const int before = position();
    const float percent = shared::text->get_percent();
    ASSERT_GT(percent, 0.5f);
    ASSERT_LT(percent, 0.6f);
    choose(READER_GO_TO);
    ASSERT_EQ(world.current_state(), STATE_GO_TO);
    EXPECT_EQ(go_to->get_choice(), 0);
    EXPECT_EQ(go_to->get_words(), "line 11");
    press(BUTTON_B);
    EXPECT_EQ(world.current_state(), STATE_READER);
    EXPECT_EQ(position(), before);

    choose(READER_GO_TO);
    press(BUTTON_RIGHT);
    EXPECT_EQ(go_to->get_choice(), 1) << "the next whole per cent";
    press(BUTTON_B);
    EXPECT_NEAR(shared::text->get_percent(), 1, 0.05);
}

// The status line turned on at the end of the book keeps the last line in view, and no change of
// the page's height leaves the place beyond the end.
TEST_F(PlaceRecordTest, TheEndOfTheBookStaysTheEnd)
{
    shared::options->set_showstatus(false);
    open_from_file_list();
    go_to_percent(100);
    const int last = shared::plain_text_renderer->get_line_count() - 1;
    press(BUTTON_X);
    ASSERT_TRUE(shared::options->get_showstatus());
    const int shown = ReaderState::STATUS_Y / line_height();
    EXPECT_EQ(position() / line_height() + shown - 1, last) << "the last line is the page's last";
    EXPECT_EQ(shared::text->get_percent(), 100.0f);

    // Pages turned by themselves to the end, with the status line that shows while they turn.
    press(BUTTON_X);
    shared::text->go_to_line(0);
    press(BUTTON_B);
    shared::text->go_to_percent(100);
    press(BUTTON_B);
    EXPECT_LE(shared::text->get_percent(), 100.0f);
    EXPECT_EQ(position(), shared::plain_text_renderer->get_max_position());
    press(BUTTON_START);
    EXPECT_LE(history_percent(), 100.0f);
    open_from_history();
    EXPECT_EQ(shared::plain_text_renderer->top_offset(), stored_place().offset);
    EXPECT_EQ(position(), shared::plain_text_renderer->get_max_position());
}

// Preferences say when the settings could not be saved, and keep them marked as changed.
TEST_F(PlaceRecordTest, SettingsThatCouldNotBeSavedAreSaid)
{
    shared::app->change_to_state(STATE_PREFERENCES);
    world.run_passes(1);
    press(BUTTON_B);
    ASSERT_TRUE(shared::options->has_changed());
    for (const char* file : { Options::VELLUM_FILE, Options::READING_FILE }) {
        SCOPED_TRACE(file);
        block_writes(world, file);
        press(BUTTON_SELECT);
        ASSERT_NE(Saying::current(), nullptr);
        EXPECT_EQ(std::string(Saying::current()), lang_line(TR_SETTINGS_NOT_SAVED));
        EXPECT_TRUE(shared::options->has_changed());
        EXPECT_EQ(std::string(preferences->get_help()), std::string(preferences->get_help_changed()));
        allow_writes(world, file);
    }
    press(BUTTON_SELECT);
    EXPECT_FALSE(shared::options->has_changed());
}

// The window's title names the program, and the book while it is read.
TEST_F(PlaceRecordTest, TheWindowTitleNamesTheBookWhileItIsRead)
{
    auto title = [] {
        char* caption = nullptr;
        char* icon = nullptr;
        SDL_WM_GetCaption(&caption, &icon);
        return std::string(caption ? caption : "");
    };
    open_from_file_list();
    EXPECT_EQ(title(), "vellum \xE2\x80\x94 book.txt");
    choose(READER_GO_TO);
    EXPECT_EQ(title(), "vellum \xE2\x80\x94 book.txt");
    press(BUTTON_X);
    press(BUTTON_X);
    press(BUTTON_START);
    EXPECT_EQ(title(), "vellum");
}

}
