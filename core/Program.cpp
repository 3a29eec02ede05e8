#include "core/Program.h"
#include "core/AppEngine.h"
#include "core/ConsoleMenu.h"
#include "core/Hardware.h"
#include "core/ResourceFallback.h"
#include "core/ScreenLayout.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "core/WindowTitle.h"
#include "data/AtomicFile.h"
#include "data/Bookmarks.h"
#include "data/SearchHistory.h"
#include "data/BookChoices.h"
#include "data/History.h"
#include "data/Options.h"
#include "data/PlaceStore.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "gui/CheckBoxWidget.h"
#include "gui/GuiSkin.h"
#include "states/ChooseFontState.h"
#include "states/ChooseLangState.h"
#include "states/ChooseSkinState.h"
#include "states/GoToState.h"
#include "states/HistoryState.h"
#include "states/KeyboardState.h"
#include "states/LoadingState.h"
#include "states/MatchesState.h"
#include "states/MenuState.h"
#include "states/PlacesState.h"
#include "states/PreferencesState.h"
#include "states/ReaderMenuState.h"
#include "states/ReaderState.h"
#include "states/SearchingState.h"
#include "states/SelectorState.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"
#include <SDL.h>
#include <SDL_ttf.h>
#include <cstddef>
#include <cstdio>

namespace {

// The choices made for single books, which the document applies when it loads a book.
BookChoices* book_choices = NULL;

template<typename T>
void destroy(T*& object)
{
    delete object;
    object = NULL;
}

bool open_video()
{
    shared::screen = SDL_SetVideoMode(ScreenLayout::WIDTH, ScreenLayout::HEIGHT, ScreenLayout::DEPTH,
        SDL_HWSURFACE | SDL_DOUBLEBUF);
    if (!shared::screen) {
        fprintf(stderr, "Unable to set 320x240 video mode: %s\n", SDL_GetError());
        return false;
    }
    SDL_ShowCursor(0);
    window_title::show("");
    return true;
}

// A skin that cannot be loaded is replaced for this run by one that can; the options keep the
// user's choice. Said once the screen is open, so that a start-up that fails says only why.
void choose_working_skin()
{
    const std::string skin = fallback::skin_for(shared::options->get_skin());
    if (skin != shared::options->get_skin())
        GuiSkin::set_skin(skin);
}

void show_background()
{
    GuiSkin::draw_background(shared::screen);
    SDL_Flip(shared::screen);
}

// Temporary files of saves that a crash or a power cut interrupted before their rename.
void remove_interrupted_saves()
{
    util::remove_interrupted_write(Options::VELLUM_FILE);
    util::remove_interrupted_write(Options::READING_FILE);
    util::remove_interrupted_write("history.dat");
    util::remove_interrupted_write(BOOKMARKS_FILE);
    util::remove_interrupted_write(PlaceStore::FILE_NAME);
    util::remove_interrupted_write(SelectorState::PATH_FILE);
    util::remove_interrupted_write(BookChoices::CHOICES_FILE);
    util::remove_interrupted_write(SEARCHES_FILE);
}

template<typename Screen>
AppState* make_screen()
{
    return new Screen();
}

template<PlacesState::Kind kind>
AppState* make_places()
{
    return new PlacesState(kind);
}

// Every screen of the program, registered in this order.
const ScreenMaker SCREENS[] = {
    { STATE_MENU, make_screen<MenuState> },
    { STATE_SELECTOR, make_screen<SelectorState> },
    { STATE_LOADING, make_screen<LoadingState> },
    { STATE_READER, make_screen<ReaderState> },
    { STATE_PREFERENCES, make_screen<PreferencesState> },
    { STATE_CHOOSE_FONT, make_screen<ChooseFontState> },
    { STATE_HISTORY, make_screen<HistoryState> },
    { STATE_CHOOSE_LANG, make_screen<ChooseLangState> },
    { STATE_CHOOSE_SKIN, make_screen<ChooseSkinState> },
    { STATE_READER_MENU, make_screen<ReaderMenuState> },
    { STATE_GO_TO, make_screen<GoToState> },
    { STATE_CHAPTERS, make_places<PlacesState::CHAPTERS> },
    { STATE_BOOKMARKS, make_places<PlacesState::BOOKMARKS> },
    { STATE_KEYBOARD, make_screen<KeyboardState> },
    { STATE_SEARCHING, make_screen<SearchingState> },
    { STATE_MATCHES, make_screen<MatchesState> },
};

}

int register_screens(AppEngine* engine, const ScreenMaker* screens, int count)
{
    int refused = 0;
    for (int i = 0; i < count; i++) {
        AppState* screen = screens[i].make();
        if (!engine->add_state(screen, screens[i].id)) {
            fprintf(stderr, "vellum: screen %d refused: its id is beyond the screen count or already taken\n",
                screens[i].id);
            delete screen;
            refused++;
        }
    }
    return refused;
}

void create_document_objects()
{
    shared::text_font = new BitmapFont();
    shared::plain_text_renderer = new PlainTextRenderer(shared::options);
    shared::text = new Text();
    shared::text->set_renderer(shared::plain_text_renderer);
    book_choices = new BookChoices(BookChoices::CHOICES_FILE);
    shared::text->set_book_choices(book_choices);
    shared::text->set_font(shared::text_font);
    shared::text->set_viewport_width(ScreenLayout::WIDTH);
    shared::text->set_viewport_height(ScreenLayout::HEIGHT);
    shared::bookmarks = new Bookmarks(BOOKMARKS_FILE);
    shared::bookmarks->load();
    shared::history = new History();
    shared::history->load();
    shared::places = new PlaceStore(PlaceStore::FILE_NAME);
    shared::places->load();
    shared::searches = new SearchHistory(SEARCHES_FILE);
    shared::searches->load();
}

int start_up()
{
    util::hw_set_cpu(50);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
        fprintf(stderr, "Unable to init SDL: %s\n", SDL_GetError());
        return -1;
    }
    shared::options = new Options();
    shared::options->load();
    remove_interrupted_saves();
    GuiSkin::set_skin(shared::options->get_skin());
    if (!open_video()) {
        destroy(shared::options);
        SDL_Quit();
        return 1;
    }
    choose_working_skin();
    show_background();
    TTF_Init();
    shared::joystick = SDL_JoystickOpen(0);
    // Desktop keys tell the character they type, for the search's keyboard.
    SDL_EnableUNICODE(1);
    // A language or document font that cannot be loaded is replaced as the skin is.
    fallback::apply_language(shared::options->get_lang());
    create_document_objects();
    // Read now, while the menu comes up, rather than when the first book is opened.
    fallback::load_document_font(shared::text_font, shared::options->get_font());
    shared::app = new AppEngine(STATE_COUNT);
    register_screens(shared::app, SCREENS, static_cast<int>(sizeof SCREENS / sizeof SCREENS[0]));
    return 0;
}

void shut_down()
{
    destroy(shared::app);
    destroy(shared::text_font);
    destroy(shared::plain_text_renderer);
    destroy(shared::options);
    destroy(shared::history);
    destroy(shared::bookmarks);
    destroy(shared::places);
    destroy(shared::searches);
    // The document only refers to the renderer and the font; freeing it as well leaves nothing
    // behind when the console menu cannot be started and the process returns.
    destroy(shared::text);
    destroy(book_choices);
    CheckBoxWidget::release_lang();
}

int run_program(const char* console_menu, util::MenuFolderMissing when_missing)
{
    int status = start_up();
    if (status != 0)
        return status;
    shared::app->start(STATE_MENU);
    shut_down();
    util::start_console_menu(console_menu, when_missing);
    return 0;
}
