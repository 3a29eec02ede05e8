// Measures what the screens cost, run inside a prepared run folder on SDL's dummy video driver
// with the real start-up. bench/idle.sh runs it, under callgrind where it counts instructions.
//
//   screen_bench background SKIN   draws the skin's background on the 16-bit screen from its copy
//                                  in the screen's format, then the file's own picture the old way
//   screen_bench open              main menu, B into the file selector, Down to its first file,
//                                  then B on it until the reader has drawn the first page
//   screen_bench schedule MS       holds Down in the reader for MS ms on the real clock, the loop
//                                  sleeping for real, and prints how far each step was from its due time

#include "core/AppEngine.h"
#include "core/Buttons.h"
#include "core/HeadlessSession.h"
#include "core/InputSeam.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "graphics/Bitmap.h"
#include "states/ReaderState.h"
#include "text/PlainTextRenderer.h"

#include <SDL.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double cpu_seconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// Each drawing kept out of line so that callgrind can count it on its own.
__attribute__((noinline)) void draw_from_copy(Bitmap& background, SDL_Surface* screen)
{
    background.draw(screen, 0, 0);
}

__attribute__((noinline)) void draw_from_file(SDL_Surface* file, SDL_Surface* screen)
{
    SDL_Rect where { 0, 0, 0, 0 };
    SDL_UpperBlit(file, nullptr, screen, &where);
}

int background(const std::string& skin)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) < 0)
        return 1;
    SDL_Surface* screen = SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE);
    const std::string path = "skins/" + skin + "/bg.bmp";
    Bitmap picture;
    picture.load_from_file(path.c_str());
    SDL_Surface* file = SDL_LoadBMP(path.c_str());
    if (!screen || !picture.loaded() || !file)
        return 1;
    SDL_SetColorKey(file, SDL_SRCCOLORKEY, SDL_MapRGB(file->format, 255, 0, 255));
    draw_from_copy(picture, screen);
    draw_from_file(file, screen);
    std::printf("drew %s both ways\n", path.c_str());
    SDL_FreeSurface(file);
    SDL_Quit();
    return 0;
}

// The press and the three passes it takes: the selector hands over to the loading screen, which
// loads and hands over to the reader, which draws.
__attribute__((noinline)) void open_selected_book()
{
    SDL_Event event {};
    event.type = SDL_JOYBUTTONDOWN;
    event.jbutton.button = BUTTON_B;
    SDL_PushEvent(&event);
    for (int pass = 0; pass < 3; pass++)
        shared::app->run_pass();
}

// Main menu, the file selector, the first book: the session ends in the reader, or says it did not.
bool open_first_book(HeadlessSession& session)
{
    if (!session.open())
        return false;
    session.press(BUTTON_B);
    session.press(BUTTON_DOWN);
    open_selected_book();
    return session.current_state() == STATE_READER;
}

int open_book()
{
    HeadlessSession session;
    if (!open_first_book(session) && !shared::plain_text_renderer)
        return 1;
    const bool open = session.current_state() == STATE_READER;
    std::printf("reader %s at line position %d\n", open ? "open" : "NOT open",
        shared::plain_text_renderer->get_position());
    return open ? 0 : 1;
}

// Down held for the whole run; every sleep of the loop notes the steps made since the last one.
struct Schedule {
    Clock::time_point start;
    Uint32 length_ms { 0 };
    int last_position { -1 };
    std::vector<double> steps;
};
Schedule schedule_run;

bool down_held(int button)
{
    return button == BUTTON_DOWN;
}

void noting_sleep(Uint32 ms)
{
    const int position = shared::plain_text_renderer->get_position();
    if (position != schedule_run.last_position) {
        schedule_run.steps.push_back(ms_since(schedule_run.start));
        schedule_run.last_position = position;
    }
    if (ms_since(schedule_run.start) >= schedule_run.length_ms)
        shared::app->stop();
    SDL_Delay(ms);
}

int schedule(Uint32 length_ms)
{
    HeadlessSession session;
    if (!open_first_book(session))
        return 1;
    schedule_run.length_ms = length_ms;
    InputSeam::pad_held = down_held;
    InputSeam::sleep = noting_sleep;
    const double cpu_before = cpu_seconds();
    schedule_run.start = Clock::now();
    shared::app->start(STATE_READER);
    const double cpu = cpu_seconds() - cpu_before;
    InputSeam::use_sdl();

    // Step k falls due the delay after step k - 1: 200 ms, then 5 ms less each time, at least 10.
    double worst = 0;
    int within = 0;
    Uint32 delay = ReaderState::FIRST_REPEAT_DELAY;
    for (size_t k = 1; k < schedule_run.steps.size(); k++) {
        const double off = schedule_run.steps[k] - (schedule_run.steps[k - 1] + delay);
        worst = std::fmax(worst, std::fabs(off));
        within += std::fabs(off) <= 2.0 ? 1 : 0;
        delay = delay - ReaderState::REPEAT_STEP < ReaderState::SHORTEST_REPEAT_DELAY
            ? ReaderState::SHORTEST_REPEAT_DELAY
            : delay - ReaderState::REPEAT_STEP;
    }
    // The first step comes at once; each later one has a due time.
    std::printf("steps %zu within_2ms %d of %zu worst %.2f ms cpu %.3f s\n", schedule_run.steps.size(), within,
        schedule_run.steps.empty() ? 0 : schedule_run.steps.size() - 1, worst, cpu);
    return 0;
}

}

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "background") == 0)
        return background(argv[2]);
    if (argc >= 2 && std::strcmp(argv[1], "open") == 0)
        return open_book();
    if (argc >= 3 && std::strcmp(argv[1], "schedule") == 0)
        return schedule(static_cast<Uint32>(std::atoi(argv[2])));
    std::fprintf(stderr, "usage: %s background SKIN | open | schedule MS\n", argv[0]);
    return 2;
}
