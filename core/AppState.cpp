#include "core/AppState.h"

void AppState::init(AppEngine* owner)
{
    engine = owner;
    on_init();
}
