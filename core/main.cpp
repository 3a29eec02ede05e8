#include "core/Program.h"

int main(int, char**)
{
    return run_program(VELLUM_CONSOLE_MENU);
}
