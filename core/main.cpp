/*
 * Chooses how a missing console-menu folder is treated (reported on the console build, silent
 * elsewhere) and runs the whole program with it.
 */
#include "core/Program.h"

namespace {

#ifdef VELLUM_CONSOLE
const util::MenuFolderMissing MENU_FOLDER_MISSING = util::REPORT_AND_TRY_MENU;
#else
const util::MenuFolderMissing MENU_FOLDER_MISSING = util::QUIT_QUIETLY;
#endif

}

int main(int, char**)
{
    return run_program(VELLUM_CONSOLE_MENU, MENU_FOLDER_MISSING);
}
