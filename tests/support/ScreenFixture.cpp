/*
 * Builds a complete screen world for a test. It creates a temporary working directory holding a
 * skin, a document font and a language file made on the spot, starts SDL on the dummy driver with
 * a 320x240 screen, and creates the program's shared objects. Held buttons and the clock go
 * through InputSeam to file-level fakes, while presses are pushed as real SDL events. The
 * destructor undoes this, restoring SDL input and the old directory.
 */
#include "support/ScreenFixture.h"

#include "core/AppEngine.h"
#include "core/AppState.h"
#include "core/Buttons.h"
#include "core/InputSeam.h"
#include "core/Program.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/History.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "graphics/BitmapFont.h"
#include "graphics/GlyphTable.h"
#include "gui/GuiSkin.h"
#include "states/PlaceKeeper.h"
#include "states/Saying.h"
#include "states/SearchSession.h"
#include "text/PlainTextRenderer.h"
#include "text/Text.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace screen_fixture {

const char* const NAME = "Test";

// Each message in the test language is T followed by its id, so id 12 reads T12 on screen.
std::string lang_line(int id) { return "T" + std::to_string(id); }

namespace {

// Held buttons and the clock handed to the reader through the input seam.
struct FakeInput {
    std::set<int> pads;
    std::set<int> keys;
    Uint32 now { 1000 };
};
// This is file-level state, so every ScreenWorld shares it; each constructor resets it.
FakeInput fake;

Uint32 fake_ticks() { return fake.now; }
bool fake_key_held(int key) { return fake.keys.count(key) != 0; }
bool fake_pad_held(int button) { return fake.pads.count(button) != 0; }

// Whether the engine's loop has been begun in this test (later runs carry on from there).
bool engine_begun = false;

// Fills a slot no test registered, so that a switch there does not crash the loop.
class EmptyState : public AppState { };

std::vector<bool> registered;

void write_picture(const std::string& path, int w, int h, fixture::Rgb c)
{
    fixture::write_bmp(path, w, h, c);
}

}

ScreenWorld::ScreenWorld()
{
    char buffer[PATH_MAX];
    if (getcwd(buffer, sizeof buffer))
        old_dir = buffer;
    work_dir = std::filesystem::canonical(temp.path()).string();
    // If this fails, or SDL or the video mode fails below, the constructor returns before ready is
    // set.
    if (chdir(work_dir.c_str()) != 0)
        return;

    write_skin();
    write_document_font();
    write_language();

    // The last argument 1 overwrites any driver already chosen, unlike SdlVideo, which keeps it.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0)
        return;
    sdl_started = true;
    shared::screen = SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE);
    if (!shared::screen)
        return;

    // Clears the fakes, the begin flag and the slot flags left by any earlier test, then routes
    // the program's clock and held-button queries to the fakes.
    fake = FakeInput();
    engine_begun = false;
    registered.assign(STATE_COUNT, false);
    InputSeam::ticks = fake_ticks;
    InputSeam::key_held = fake_key_held;
    InputSeam::pad_held = fake_pad_held;

    create_shared_objects();
    ready = true;
}

ScreenWorld::~ScreenWorld()
{
    // Drains queued events first, frees the shared objects while SDL still runs, and gives input
    // back to SDL before SDL_Quit.
    flush_events();
    destroy_shared_objects();
    InputSeam::use_sdl();
    if (sdl_started)
        SDL_Quit();
    shared::screen = nullptr;
    if (!old_dir.empty() && chdir(old_dir.c_str()) != 0)
        ADD_FAILURE() << "cannot return to " << old_dir;
}

void ScreenWorld::create_shared_objects()
{
    shared::options = new Options();
    shared::options->load();
    shared::options->set_font(NAME);
    shared::options->set_lang(NAME);
    shared::options->set_skin(NAME);
    GuiSkin::set_skin(NAME);
    Translation::set_lang(NAME);
    shared::joystick = nullptr;
    create_document_objects();
    shared::app = new AppEngine(STATE_COUNT);
    // What the screens keep across the run starts afresh with each test.
    PlaceKeeper::opened();
    Saying::clear();
    search_session::reset();
}

void ScreenWorld::destroy_shared_objects()
{
    shut_down();
    // Lets go of the skin's pictures and fonts while SDL is still up.
    if (sdl_started)
        GuiSkin::set_skin("");
}

void ScreenWorld::write_skin() const
{
    using namespace fixture;
    const std::string skin = std::string("skins/") + NAME + "/";
    make_dir(skin);
    write_picture(path(skin + "bg.bmp"), 320, 240, BACKGROUND);
    // The small GUI font covers the long glyph table and the big one the short table, with every
    // glyph the same width.
    make_font_bmp(path(skin + "gui_small.bmp"), std::vector<int>(glyph_table::LONG_SIZE, SMALL_GLYPH_W), SMALL_H,
        SEPARATOR, SMALL_BG, SMALL_INK);
    make_font_bmp(path(skin + "gui_big.bmp"), std::vector<int>(glyph_table::SHORT_SIZE, BIG_GLYPH_W), BIG_H,
        SEPARATOR, BIG_BG, BIG_INK);
    write_picture(path(skin + "arrow_up.bmp"), 6, 6, WHITE);
    write_picture(path(skin + "arrow_down.bmp"), 6, 6, WHITE);
    write_picture(path(skin + "check_on.bmp"), ICON_SIZE, ICON_SIZE, GREEN);
    write_picture(path(skin + "check_off.bmp"), ICON_SIZE, ICON_SIZE, RED);
    write_picture(path(skin + "icon_folder.bmp"), ICON_SIZE, ICON_SIZE, ICON_FOLDER);
    write_picture(path(skin + "icon_text.bmp"), ICON_SIZE, ICON_SIZE, ICON_TEXT);
    write_picture(path(skin + "icon_binary.bmp"), ICON_SIZE, ICON_SIZE, ICON_BINARY);
    std::ostringstream colour;
    // gui_color.cfg holds the selection colour as red, green and blue decimals on one line.
    colour << int(SELECTION.r) << " " << int(SELECTION.g) << " " << int(SELECTION.b) << "\n";
    write_file(skin + "gui_color.cfg", colour.str());
}

void ScreenWorld::write_document_font() const
{
    make_dir("fonts");
    fixture::make_font_bmp(path(std::string("fonts/") + NAME + ".bmp"),
        std::vector<int>(glyph_table::SHORT_SIZE, DOC_GLYPH_W), DOC_H, SEPARATOR, PAGE, DOC_INK);
}

void ScreenWorld::write_language() const
{
    std::string lines;
    for (int id = 0; id < TR_COUNT; id++)
        lines += lang_line(id) + "\n";
    write_file(std::string("lang/") + NAME + ".lang", lines);
}

void ScreenWorld::write_file(const std::string& relative, const std::string& contents) const
{
    std::filesystem::path file(path(relative));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << contents;
}

void ScreenWorld::make_dir(const std::string& relative) const
{
    std::filesystem::create_directories(path(relative));
}

std::string ScreenWorld::read_file(const std::string& relative) const
{
    std::ifstream in(path(relative), std::ios::binary);
    // A file that cannot be opened reads as the text <missing>, so a comparison with expected
    // contents fails visibly.
    if (!in)
        return "<missing>";
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void ScreenWorld::add_state(AppState* state, int id)
{
    ASSERT_TRUE(id >= 0 && id < STATE_COUNT);
    // ASSERT_ macros return from this function on failure, so a bad id or a taken slot never
    // reaches the engine.
    ASSERT_FALSE(registered[id]) << "slot " << id << " already holds a screen";
    registered[id] = true;
    ASSERT_TRUE(shared::app->add_state(state, id));
}

void ScreenWorld::run_passes(int passes, int start_state)
{
    // Slots still empty are marked as they are filled, so add_state refuses them after the first
    // run.
    for (int id = 0; id < STATE_COUNT; id++) {
        if (!registered[id]) {
            registered[id] = true;
            shared::app->add_state(new EmptyState(), id);
        }
    }
    // begin runs only on the first call in a test; later calls carry on from the current state and
    // ignore start_state.
    if (!engine_begun) {
        engine_begun = true;
        shared::app->begin(start_state);
    }
    for (int pass = 0; pass < passes; pass++) {
        if (!shared::app->run_pass())
            break;
    }
}

int ScreenWorld::current_state() const { return shared::app->get_current_state(); }

void ScreenWorld::push_key(int sdl_key)
{
    // Zero-initialised, so the modifiers and the typed character stay zero.
    SDL_Event event {};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = static_cast<SDLKey>(sdl_key);
    SDL_PushEvent(&event);
}

void ScreenWorld::push_typed(int sdl_key, unsigned short typed)
{
    SDL_Event event {};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = static_cast<SDLKey>(sdl_key);
    event.key.keysym.unicode = typed;
    SDL_PushEvent(&event);
}

void ScreenWorld::push_key_release(int sdl_key)
{
    SDL_Event event {};
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    event.key.keysym.sym = static_cast<SDLKey>(sdl_key);
    SDL_PushEvent(&event);
}

void ScreenWorld::push_pad_button(int button)
{
    SDL_Event event {};
    event.type = SDL_JOYBUTTONDOWN;
    event.jbutton.state = SDL_PRESSED;
    event.jbutton.button = static_cast<Uint8>(button);
    SDL_PushEvent(&event);
}

void ScreenWorld::push_pad_release(int button)
{
    SDL_Event event {};
    event.type = SDL_JOYBUTTONUP;
    event.jbutton.state = SDL_RELEASED;
    event.jbutton.button = static_cast<Uint8>(button);
    SDL_PushEvent(&event);
}

void ScreenWorld::flush_events()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) { }
}

void ScreenWorld::hold_pad(int button, bool held)
{
    if (held)
        fake.pads.insert(button);
    else
        fake.pads.erase(button);
}

void ScreenWorld::hold_key(int sdl_key, bool held)
{
    if (held)
        fake.keys.insert(sdl_key);
    else
        fake.keys.erase(sdl_key);
}

void ScreenWorld::release_all()
{
    fake.pads.clear();
    fake.keys.clear();
}

void ScreenWorld::set_ticks(Uint32 ms) { fake.now = ms; }
void ScreenWorld::advance_ticks(Uint32 ms) { fake.now += ms; }
Uint32 ScreenWorld::ticks() { return fake.now; }

// Maps c into the screen's format and back, giving the colour that pixel() returns for a pixel
// drawn in c.
fixture::Rgb ScreenWorld::on_screen(fixture::Rgb c)
{
    Uint32 value = SDL_MapRGB(shared::screen->format, c.r, c.g, c.b);
    fixture::Rgb back;
    SDL_GetRGB(value, shared::screen->format, &back.r, &back.g, &back.b);
    return back;
}

fixture::Rgb ScreenWorld::pixel(int x, int y) { return fixture::pixel_at(shared::screen, x, y); }

}
