#include "text/BusErrorGuard.h"

#include <cstddef>
#include <cstring>
#include <setjmp.h>

struct sigaction BusErrorGuard::before;

namespace {

// Where a bus error jumps to while a reading runs; readings never nest.
sigjmp_buf* volatile jump_target = NULL;

}

bool BusErrorGuard::run(void (*read)(void* context), void* context)
{
    sigjmp_buf bus_error;
    // The signal stays unblocked in its handler, so leaving the handler by a jump that keeps the
    // signal mask as it is leaves nothing blocked.
    if (sigsetjmp(bus_error, 0) != 0)
        return false;
    struct sigaction guard;
    std::memset(&guard, 0, sizeof guard);
    guard.sa_handler = on_bus_error;
    guard.sa_flags = SA_NODEFER;
    sigemptyset(&guard.sa_mask);
    jump_target = &bus_error;
    sigaction(SIGBUS, &guard, &before);
    try {
        read(context);
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return true;
}

void BusErrorGuard::restore()
{
    sigaction(SIGBUS, &before, NULL);
    jump_target = NULL;
}

void BusErrorGuard::on_bus_error(int)
{
    sigjmp_buf* target = jump_target;
    restore();
    // Without a reading to end, returning lets the read fault again under the handling from before.
    if (target)
        siglongjmp(*target, 1);
}
