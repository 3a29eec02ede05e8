/*
 * Gives each screen its engine before that screen's own setup runs.
 */
#include "core/AppState.h"

const Uint32 AppState::NO_REST_LIMIT;

// The owner is stored before on_init runs, so on_init can already reach the engine.
void AppState::init(AppEngine* owner)
{
    engine = owner;
    on_init();
}
