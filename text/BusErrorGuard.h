#pragma once

#include <signal.h>

// Runs a reading of a mapped book so that the bus error a read raises once the file has been cut
// short (copied over, saved in place, its card taken out) ends only that reading, not the program.
// Outside such a reading, bus errors go to whoever handled them before.
class BusErrorGuard {
public:
    // Calls read(context); false when a bus error cut it short. The reading must hold no object
    // that needs destroying, since a bus error leaves it where it was; exceptions pass through.
    static bool run(void (*read)(void* context), void* context);

private:
    static void on_bus_error(int);
    static void restore();

    static struct sigaction before;
};
