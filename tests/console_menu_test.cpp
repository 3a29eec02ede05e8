#include "core/ConsoleMenu.h"
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "support/TempDir.h"
#include "support/TestFiles.h"

namespace {

using test_files::read_file;

const util::MenuFolderMissing BOTH_WAYS[] = { util::REPORT_AND_TRY_MENU, util::QUIT_QUIETLY };

// Runs start_console_menu in a child process with standard error going to `errors`; returns the
// child's exit status.
int run_in_child(const std::string& menu, util::MenuFolderMissing when_missing, const std::string& errors = "/dev/null")
{
    pid_t child = fork();
    if (child == 0) {
        if (!freopen(errors.c_str(), "w", stderr))
            _exit(43);
        util::start_console_menu(menu.c_str(), when_missing);
        _exit(42);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A script sees argument zero as $0 and no further arguments: the argument list is the path alone.
TEST(ConsoleMenu, StartsFromItsOwnFolderWithItsPathAsOnlyArgument)
{
    for (util::MenuFolderMissing when_missing : BOTH_WAYS) {
        TempDir temp;
        const std::string& folder = temp.path();
        std::string menu = folder + "/gp2xmenu";
        std::string report = folder + "/report";
        {
            std::ofstream script(menu);
            script << "#!/bin/sh\n"
                   << "{ pwd; echo \"$#\"; echo \"$0\"; } > '" << report << "'\n";
        }
        chmod(menu.c_str(), 0755);

        EXPECT_EQ(run_in_child(menu, when_missing), 0);

        EXPECT_EQ(read_file(report), folder + "\n0\n" + menu + "\n") << when_missing;
    }
}

// A menu missing from a folder that is there is not started, and nothing is said.
TEST(ConsoleMenu, ReturnsWhenTheMenuIsMissing)
{
    for (util::MenuFolderMissing when_missing : BOTH_WAYS) {
        TempDir temp;
        EXPECT_EQ(run_in_child(temp.file("no-such-menu"), when_missing, temp.file("errors")), 42);
        EXPECT_EQ(read_file(temp.file("errors")), "") << when_missing;
    }
}

// The console's build does as the launcher does: the user hears why, and the start is still tried. A
// desktop, which has no console menu, says nothing.
TEST(ConsoleMenu, AFolderItCannotEnter)
{
    struct Case {
        util::MenuFolderMissing when_missing;
        const char* message;
    };
    const Case cases[] = {
        { util::REPORT_AND_TRY_MENU, "vellum: cannot change to the console menu's folder: " },
        { util::QUIT_QUIETLY, "" },
    };
    for (const Case& c : cases) {
        TempDir temp;
        EXPECT_EQ(run_in_child("/no/such/folder/gp2xmenu", c.when_missing, temp.file("errors")), 42);
        std::string text = read_file(temp.file("errors"));
        if (*c.message == '\0')
            EXPECT_EQ(text, "");
        else
            EXPECT_EQ(text.rfind(c.message, 0), 0u) << text;
    }
}

}
