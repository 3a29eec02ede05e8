// clockrun: sets the console's processor clock, then replaces itself with the program named on its command line.
#include "launcher/ClockRegister.h"
#include "launcher/ProgramStarter.h"
#include "launcher/RegisterWindow.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef VELLUM_CONSOLE_MENU
#define VELLUM_CONSOLE_MENU "/usr/gp2x/gp2xmenu"
#endif

namespace {

// Writes the clock register when the window can be mapped; otherwise the program runs at the current clock.
void set_clock(uint16_t value)
{
    RegisterWindow window;
#ifdef CLOCKRUN_CONSOLE
    window.map_physical();
#else
    // A desktop has no clock generator to program: a file named by CLOCKRUN_MEM stands in for the window.
    const char* stand_in = std::getenv("CLOCKRUN_MEM");
    if (stand_in == NULL || stand_in[0] == '\0') {
        std::printf("clockrun: no clock register on this machine; would write 0x%04X\n", static_cast<unsigned>(value));
        return;
    }
    window.map_file(stand_in);
#endif
    if (!window.is_mapped()) {
        std::fprintf(stderr, "clockrun: clock not set, %s; starting at the current clock\n", window.error().c_str());
        return;
    }
    window.write_clock_register(value);
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::printf("%s /path/to/executable.gpe cpu_mhz\n", argc > 0 ? argv[0] : "clockrun");
        clockrun::start_console_menu(VELLUM_CONSOLE_MENU);
        std::fprintf(stderr, "clockrun: cannot start the console menu %s: %s\n", VELLUM_CONSOLE_MENU, std::strerror(errno));
        return 1;
    }

    const char* program = argv[1];
    long request = clockrun::parse_clock_request(argv[2]);
    if (!clockrun::clock_request_in_range(request)) {
        std::fprintf(stderr, "clockrun: clock request \"%s\" refused: the clock can be set from %ld to %ld MHz\n",
            argv[2], clockrun::MIN_CLOCK_MHZ, clockrun::MAX_CLOCK_MHZ);
        return 2;
    }

    set_clock(clockrun::clock_register_value(static_cast<uint32_t>(request)));
    clockrun::start_program(program);
    std::fprintf(stderr, "clockrun: cannot start %s: %s\n", program, std::strerror(errno));
    return 1;
}
