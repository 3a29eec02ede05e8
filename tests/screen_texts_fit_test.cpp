// Every text of the screens over the book (the reader's menu, Go to, Chapters, Bookmarks), of the
// status line's sayings and of the later preferences fits its place, in every bundled language and
// skin, as those screens lay it out: nothing is clipped at either end.
#include "core/ScreenLayout.h"
#include "data/Translation.h"
#include "graphics/Bitmap.h"
#include "graphics/BitmapFont.h"
#include "gui/GuiSkin.h"
#include "states/ReaderPanel.h"
#include "states/ReaderState.h"
#include "support/FixtureImages.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string RUN_DIR = VELLUM_RUN_DIR;

// A text and the room it has.
struct Place {
    std::vector<int> ids;
    bool big_font;
    int room;
};

// The reader panel's list, less the scroll arrows a long list has.
int list_room()
{
    return reader_panel::LIST_WIDTH - GuiSkin::get_arrow_up()->w() - 2;
}

std::vector<Place> places()
{
    const std::vector<int> help { TR_READER_MENU_HELP, TR_GO_TO_HELP, TR_CHAPTERS_HELP, TR_BOOKMARKS_HELP, TR_BACK_HELP,
        TR_KEYBOARD_HELP, TR_SEARCHING_HELP };
    const std::vector<int> sayings { TR_BOOKMARK_ADDED, TR_BOOKMARK_REMOVED, TR_BOOKMARK_EXISTS, TR_BOOKMARK_NOT_SAVED,
        TR_BOOKMARK_NOT_REMOVED, TR_PLACE_NOT_SAVED, TR_SETTINGS_NOT_SAVED, TR_BOOK_NOT_OPENED, TR_BOOK_LOST,
        TR_BOOK_TOO_BIG, TR_LAYOUT_KEPT, TR_SEARCH_NOT_FOUND, TR_SEARCH_FROM_START, TR_SEARCH_FROM_END, TR_SEARCH_BLANK,
        TR_SEARCH_TOO_LONG, TR_SEARCH_STOPPED, TR_SEARCHES_NOT_SAVED };
    const std::vector<int> entries { TR_READER_GO_TO, TR_READER_BEGINNING, TR_READER_END, TR_READER_CHAPTERS,
        TR_READER_BOOKMARKS, TR_READER_ADD_BOOKMARK, TR_READER_REMOVE_BOOKMARK, TR_READER_SMALLER_TYPE,
        TR_READER_LARGER_TYPE, TR_READER_BACK, TR_READER_PARAGRAPHS_LINES, TR_READER_PARAGRAPHS_JOINED,
        TR_READER_SEARCH, TR_READER_SEARCH_AGAIN, TR_READER_SEARCH_BACK, TR_READER_ALL_MATCHES };
    const std::vector<int> titles { TR_READER_GO_TO, TR_READER_CHAPTERS, TR_READER_BOOKMARKS, TR_READER_SEARCH,
        TR_SEARCHING };
    const std::vector<int> preferences { TR_PREFS_RESUME, TR_PREFS_SORT_LISTS, TR_PREFS_TURN_SECONDS,
        TR_PREFS_PARAGRAPHS, TR_PREFS_FIND_ENCODING, TR_PREFS_TRIM_LINE_STARTS };
    return {
        { help, false, ScreenLayout::WIDTH },
        // On the status line, after the per cent; where a list's help line goes, the whole width.
        { sayings, false, ReaderState::SCREEN_WIDTH - ReaderState::NAME_X },
        { entries, true, list_room() },
        { titles, true, reader_panel::WIDTH },
        // The preferences' list, less its scroll arrows and the box a setting is ticked in.
        { preferences, true, 300 - GuiSkin::get_arrow_up()->w() - 2 - 10 - GuiSkin::get_check_on()->w() },
    };
}

TEST(ScreenTextsFit, EveryTextOfTheScreensOverTheBookFitsInEveryLanguageAndSkin)
{
    fixture::SdlVideo video;
    ASSERT_TRUE(video.ok());
    char previous[4096];
    ASSERT_TRUE(getcwd(previous, sizeof previous));
    ASSERT_EQ(chdir(RUN_DIR.c_str()), 0);
    for (const char* skin : { "Chocolate", "Night", "Paper" }) {
        GuiSkin::set_skin(skin);
        for (const char* language : { "English", "Castellano", "Deutsch" }) {
            testing::internal::CaptureStdout();
            Translation::set_lang(language);
            testing::internal::GetCapturedStdout();
            SCOPED_TRACE(std::string(skin) + ", " + language);
            for (const Place& place : places()) {
                BitmapFont* font = place.big_font ? GuiSkin::get_big_font() : GuiSkin::get_small_font();
                for (int id : place.ids)
                    EXPECT_LE(font->get_width_utf8(Translation::get(id)), place.room) << Translation::get(id);
            }
            // The list of matches, with its largest count.
            const std::string matches = std::string(Translation::get(TR_READER_ALL_MATCHES)) + "  1000+";
            EXPECT_LE(GuiSkin::get_big_font()->get_width_utf8(matches.c_str()), reader_panel::WIDTH) << matches;
            // The encoding entry, with the longest name it shows.
            const std::string encoding = std::string(Translation::get(TR_READER_ENCODING)) + " utf16le";
            EXPECT_LE(GuiSkin::get_big_font()->get_width_utf8(encoding.c_str()), list_room()) << encoding;
            // An empty list says so over as many lines as it takes.
            for (int id : { TR_NO_CHAPTERS, TR_NO_BOOKMARKS }) {
                for (const std::string& line : reader_panel::wrapped(Translation::get(id)))
                    EXPECT_LE(GuiSkin::get_big_font()->get_width_utf8(line.c_str()), reader_panel::LIST_WIDTH) << line;
            }
        }
    }
    ASSERT_EQ(chdir(previous), 0);
}

// The help line of each screen over the book names exactly the buttons that act there, in every
// bundled language: the placeholders of its pictures, and the arrows of the directions.
TEST(ScreenTextsFit, HelpLinesNameExactlyTheButtonsThatAct)
{
    const struct {
        int id;
        std::vector<std::string> buttons;
    } helps[] = {
        { TR_READER_MENU_HELP, { "\xE2\x86\x91\xE2\x86\x93", "{B}", "{X}", "{S}" } },
        { TR_GO_TO_HELP, { "\xE2\x86\x90\xE2\x86\x92", "{L}", "{R}", "{B}", "{X}" } },
        { TR_CHAPTERS_HELP, { "\xE2\x86\x91\xE2\x86\x93", "{L}", "{R}", "{B}", "{X}" } },
        { TR_BOOKMARKS_HELP, { "\xE2\x86\x91\xE2\x86\x93", "{L}", "{R}", "{A}", "{B}", "{X}" } },
        { TR_BACK_HELP, { "{X}" } },
        { TR_KEYBOARD_HELP, { "{A}", "{B}", "{L}", "{R}", "{Y}", "{S}", "{X}" } },
        { TR_SEARCHING_HELP, { "{X}" } },
    };
    const std::vector<std::string> every { "\xE2\x86\x91\xE2\x86\x93", "\xE2\x86\x90\xE2\x86\x92", "{A}", "{B}",
        "{X}", "{Y}", "{L}", "{R}", "{s}", "{S}" };
    for (const char* language : { "English", "Castellano", "Deutsch" }) {
        std::ifstream file(RUN_DIR + "/lang/" + language + ".lang");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        ASSERT_EQ(lines.size(), static_cast<size_t>(TR_COUNT)) << language;
        for (const auto& help : helps) {
            const std::string& line = lines[help.id];
            for (const std::string& button : every) {
                const bool named = line.find(button) != std::string::npos;
                const bool acts = std::find(help.buttons.begin(), help.buttons.end(), button) != help.buttons.end();
                EXPECT_EQ(named, acts) << language << ": \"" << line << "\" and " << button;
            }
        }
    }
}

}
