// The real program when it cannot start: one clear error line on standard error and a failing status.
#include "support/BuiltProgram.h"
#include "support/TempDir.h"
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "support/TestFiles.h"

namespace {

using test_files::read_file;

struct StartFailure {
    const char* name;
    const char* video_driver;
    const char* preload;
    int status;
    const char* message;
};

class ProgramStart : public ::testing::TestWithParam<StartFailure> { };

TEST_P(ProgramStart, FailsWithOneErrorLine)
{
    const StartFailure& c = GetParam();
    TempDir work;
    std::string errors = work.file("stderr");
    pid_t child = fork();
    if (child == 0) {
        if (chdir(work.path().c_str()) != 0 || !freopen(errors.c_str(), "w", stderr) || !freopen("/dev/null", "w", stdout))
            _exit(99);
        setenv("SDL_VIDEODRIVER", c.video_driver, 1);
        if (*c.preload) {
            built_program::set_program_environment("LD_PRELOAD", c.preload);
            // A sanitizer build must let the preloaded library come before its runtime.
            setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
        }
        std::vector<std::string> words = built_program::command(VELLUM_BINARY, VELLUM_BINARY);
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(&word[0]);
        argv.push_back(nullptr);
        execv(built_program::executable(VELLUM_BINARY).c_str(), argv.data());
        _exit(98);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    std::string text = read_file(errors);
    EXPECT_EQ(text.rfind(c.message, 0), 0u) << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "exactly one line: " << text;
}

INSTANTIATE_TEST_SUITE_P(Failures, ProgramStart,
    ::testing::Values(
        StartFailure { "NoVideoDriver", "no-such-driver", "", 255, "Unable to init SDL: " },
        StartFailure { "NoVideoMode", "dummy", FAIL_VIDEO_MODE_LIBRARY, 1,
            "Unable to set 320x240 video mode: no mode for this test" }),
    [](const ::testing::TestParamInfo<StartFailure>& info) { return std::string(info.param.name); });

}
