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

// Runs start_console_menu in a child process; returns the child's exit status.
int run_in_child(const std::string& menu)
{
    pid_t child = fork();
    if (child == 0) {
        util::start_console_menu(menu.c_str());
        _exit(42);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A script sees argument zero as $0 and no further arguments: the argument list is the path alone.
TEST(ConsoleMenu, StartsFromItsOwnFolderWithItsPathAsOnlyArgument)
{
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

    EXPECT_EQ(run_in_child(menu), 0);

    EXPECT_EQ(read_file(report), folder + "\n0\n" + menu + "\n");
}

TEST(ConsoleMenu, ReturnsWhenTheMenuIsMissing)
{
    TempDir temp;
    EXPECT_EQ(run_in_child(temp.file("no-such-menu")), 42);
    EXPECT_EQ(run_in_child("/no/such/folder/gp2xmenu"), 42);
}

// The launcher does the same: the user hears why, and the start is still tried.
TEST(ConsoleMenu, ReportsAFolderItCannotEnter)
{
    TempDir temp;
    std::string errors = temp.file("errors");
    pid_t child = fork();
    if (child == 0) {
        if (!freopen(errors.c_str(), "w", stderr))
            _exit(43);
        util::start_console_menu("/no/such/folder/gp2xmenu");
        _exit(42);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 42);
    EXPECT_EQ(read_file(errors).rfind("vellum: cannot change to the console menu's folder: ", 0), 0u);
}

}
