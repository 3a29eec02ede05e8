#pragma once

#include "support/FixtureImages.h"
#include "support/TempDir.h"
#include <SDL.h>
#include <gtest/gtest.h>
#include <string>

class AppState;

// Everything a screen needs to run inside a test: a temporary working folder holding a tiny skin,
// document font and language, SDL with a 320 x 240 x 16 screen, the program-wide shared objects,
// an engine, and held buttons and a clock that the test controls.
namespace screen_fixture {

// Colours of the test skin and fonts. Compare pixels through ScreenWorld::on_screen, which
// gives the colour as the 16-bit screen stores it.
constexpr fixture::Rgb SEPARATOR { 255, 0, 0 };
constexpr fixture::Rgb BACKGROUND { 0, 0, 255 };
constexpr fixture::Rgb SMALL_BG { 0, 255, 0 };
constexpr fixture::Rgb SMALL_INK { 255, 255, 0 };
constexpr fixture::Rgb BIG_BG { 0, 96, 96 };
constexpr fixture::Rgb BIG_INK { 255, 255, 255 };
constexpr fixture::Rgb PAGE { 255, 255, 255 };
constexpr fixture::Rgb DOC_INK { 0, 0, 0 };
constexpr fixture::Rgb SELECTION { 0, 255, 255 };
constexpr fixture::Rgb ICON_FOLDER { 255, 128, 0 };
constexpr fixture::Rgb ICON_TEXT { 128, 0, 255 };
constexpr fixture::Rgb ICON_BINARY { 128, 128, 128 };

// Every glyph of a test font is a solid block of ink this wide, under the marker row.
constexpr int SMALL_GLYPH_W = 4;
constexpr int SMALL_H = 10;
constexpr int BIG_GLYPH_W = 6;
constexpr int BIG_H = 16;
constexpr int DOC_GLYPH_W = 5;
constexpr int DOC_H = 12;
constexpr int ICON_SIZE = 8;

// The name of the skin, document font and language written into the working folder.
extern const char* const NAME;

// The text of line `id` of the test language: "T0" to "T30".
std::string lang_line(int id);

class ScreenWorld {
public:
    ScreenWorld();
    ~ScreenWorld();
    ScreenWorld(const ScreenWorld&) = delete;
    ScreenWorld& operator=(const ScreenWorld&) = delete;

    // False when SDL or the screen could not be brought up.
    bool ok() const { return ready; }

    // The temporary working folder (absolute) and paths inside it.
    const std::string& folder() const { return work_dir; }
    std::string path(const std::string& relative) const { return work_dir + "/" + relative; }
    // Writes a file (relative to the working folder), making its parent folders.
    void write_file(const std::string& relative, const std::string& contents) const;
    void make_dir(const std::string& relative) const;
    // The whole content of a file, or "<missing>" when it cannot be read.
    std::string read_file(const std::string& relative) const;

    // Registers a screen with the engine (shared::app), which takes ownership and runs its on_init.
    void add_state(AppState* state, int id);
    // Runs `passes` passes of the engine's real loop. The first run of a test begins the loop on
    // `start_state` (a first pass); later runs carry on where the last one ended. A run ends early
    // when a screen stops the engine.
    void run_passes(int passes, int start_state = 0);
    int current_state() const;

    // Queues presses (and releases) the way SDL reports them.
    static void push_key(int sdl_key);
    static void push_key_release(int sdl_key);
    // A desktop key that types `typed`, as SDL reports it with its characters switched on.
    static void push_typed(int sdl_key, unsigned short typed);
    static void push_pad_button(int button);
    static void push_pad_release(int button);
    static void flush_events();

    // Held buttons and the millisecond clock as the reader sees them.
    static void hold_pad(int button, bool held = true);
    static void hold_key(int sdl_key, bool held = true);
    static void release_all();
    static void set_ticks(Uint32 ms);
    static void advance_ticks(Uint32 ms);
    static Uint32 ticks();

    // A colour as it reads back from the screen after being drawn there.
    static fixture::Rgb on_screen(fixture::Rgb c);
    static fixture::Rgb pixel(int x, int y);

private:
    void write_skin() const;
    void write_document_font() const;
    void write_language() const;
    void create_shared_objects();
    void destroy_shared_objects();

    TempDir temp;
    std::string work_dir;
    std::string old_dir;
    bool sdl_started { false };
    bool ready { false };
};

// A gtest fixture that holds a ScreenWorld for each test.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.ok()) << SDL_GetError(); }

    ScreenWorld world;
};

}
