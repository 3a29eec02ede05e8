// The card's start script: from any folder it runs the reader through clockrun at 200 MHz, in the
// card folder where the reader finds its data.
#include "support/TempDir.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using test_files::read_file;
using test_files::write_file;

TEST(CardStartScript, RunsTheReaderThroughClockrunAt200MHzInTheCardFolder)
{
    TempDir card;
    // A clockrun that records its working folder and its arguments.
    write_file(card.file("clockrun"), "#!/bin/sh\n{ pwd -P; printf '%s\\n' \"$@\"; } > report\n");
    chmod(card.file("clockrun").c_str(), 0755);
    write_file(card.file("vellum.gpe"), read_file(VELLUM_START_SCRIPT));
    chmod(card.file("vellum.gpe").c_str(), 0755);

    std::string command = "cd / && '" + card.file("vellum.gpe") + "'";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    char* folder = realpath(card.path().c_str(), nullptr);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(read_file(card.file("report")), std::string(folder) + "\n./vellum\n200\n");
    free(folder);
}

}
