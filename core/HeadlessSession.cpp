/*
 * Drives the real screens without a display: open() selects SDL's dummy video driver, runs the
 * normal start-up and begins on the main menu. Each input method pushes made-up SDL events onto
 * the queue, then runs loop passes so the engine delivers them. All program state sits in the
 * shared objects; only the running flag is kept here, so close() and the destructor shut down
 * once. Every call but open() and close() goes through shared::app, shared::text or
 * shared::options, so open() must have succeeded first.
 */
#include "core/HeadlessSession.h"
#include "core/AppEngine.h"
#include "core/Program.h"
#include "core/Shared.h"
#include "core/StateIds.h"
#include "data/Options.h"
#include "gui/GuiSkin.h"
#include "text/Text.h"
#include <SDL.h>
#include <cstdlib>
#include <cstring>

HeadlessSession::~HeadlessSession()
{
    close();
}

bool HeadlessSession::open()
{
    // Set before start_up so that SDL_Init picks the dummy driver; the final 1 overwrites any
    // driver already named in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (start_up() != 0)
        return false;
    // Set only once start-up succeeds, so close() after a failed open shuts nothing down.
    running = true;
    shared::app->begin(STATE_MENU);
    settle();
    return true;
}

void HeadlessSession::close()
{
    if (!running)
        return;
    running = false;
    shut_down();
    SDL_Quit();
}

// Two passes: one delivers what is queued (and applies a switch), the next enters the new screen.
void HeadlessSession::settle()
{
    for (int pass = 0; pass < 2 && !shared::app->is_stopped(); ++pass)
        shared::app->run_pass();
}

void HeadlessSession::press(int button)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_JOYBUTTONDOWN;
    event.jbutton.type = SDL_JOYBUTTONDOWN;
    event.jbutton.button = static_cast<Uint8>(button);
    SDL_PushEvent(&event);
    settle();
}

void HeadlessSession::type(const std::string& text)
{
    for (size_t i = 0; i < text.size(); i++) {
        SDL_Event event;
        std::memset(&event, 0, sizeof event);
        event.type = SDL_KEYDOWN;
        event.key.type = SDL_KEYDOWN;
        // The character's byte serves as the key code, which equals SDL's code for printable ASCII
        // keys; unicode carries the typed character that on_key receives.
        event.key.keysym.sym = static_cast<SDLKey>(static_cast<unsigned char>(text[i]));
        event.key.keysym.unicode = static_cast<unsigned char>(text[i]);
        SDL_PushEvent(&event);
    }
    settle();
}

void HeadlessSession::rest(int passes)
{
    for (int pass = 0; pass < passes && !shared::app->is_stopped(); ++pass)
        shared::app->run_pass();
}

void HeadlessSession::use_skin(const std::string& name)
{
    shared::options->set_skin(name);
    GuiSkin::set_skin(shared::options->get_skin());
    // Switching to the screen already shown enters it again under the new skin; settle() gives
    // that switch its two passes.
    shared::app->change_to_state(shared::app->get_current_state());
    settle();
}

void HeadlessSession::use_font(const std::string& name)
{
    shared::options->set_font(name);
}

void HeadlessSession::read(const std::string& path, int encoding)
{
    shared::text->set_file(path, encoding);
    shared::app->change_to_state(STATE_LOADING);
    settle();
    // The first settle reaches the loading screen; the second gives it the passes to load and
    // switch on to the reader.
    settle();
}

void HeadlessSession::rest_until_laid_out()
{
    // Loops only while the reader holds a whole book not yet laid out; any other screen, or a
    // partial book, ends the wait at once.
    while (current_state() == STATE_READER && shared::text->is_whole() && !shared::text->is_laid_out())
        settle();
}

int HeadlessSession::current_state() const
{
    return shared::app->get_current_state();
}

bool HeadlessSession::save(const std::string& bmp_path) const
{
    return SDL_SaveBMP(shared::screen, bmp_path.c_str()) == 0;
}
