/*
 * Carries the layout on only while the text is whole but not yet laid out; run reports when it
 * finishes, and wait keeps the loop awake until then.
 */
#include "states/LayoutSlices.h"

#include "core/AppState.h"
#include "core/Shared.h"
#include "text/Text.h"

namespace layout_slices {

namespace {

bool pending()
{
    return shared::text->is_whole() && !shared::text->is_laid_out();
}

}

bool run()
{
    if (!pending())
        return false;
    shared::text->lay_out_more();
    return !pending();
}

Uint32 wait()
{
    return pending() ? 0 : AppState::NO_REST_LIMIT;
}

}
