// The real program when it cannot start: one clear error line on standard error and a failing status.
// And when it quits while its console menu's folder is missing: quietly on a desktop; on the console
// with one line saying so.
#include "support/BuiltProgram.h"
#include "support/TempDir.h"
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "support/TestFiles.h"

namespace {

using test_files::read_file;

// Replaces the child process with the built program; exits with 98 when it cannot.
void exec_program(const std::string& program)
{
    std::vector<std::string> words = built_program::command(program, program);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);
    execv(built_program::executable(program).c_str(), argv.data());
    _exit(98);
}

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
        exec_program(VELLUM_BINARY);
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

namespace {

struct QuitCase {
    const char* name;
    const char* program;
    const char* message; // the start of the one line on standard error; none when empty
};

class ProgramQuit : public ::testing::TestWithParam<QuitCase> { };

// True once a whole line has come through `fd`; false at its end or after `timeout_ms` without one.
bool line_arrives(int fd, int timeout_ms)
{
    std::string got;
    pollfd watched { fd, POLLIN, 0 };
    char buffer[256];
    while (got.find('\n') == std::string::npos) {
        if (poll(&watched, 1, timeout_ms) <= 0)
            return false;
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        got.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

// Started where the bundled fonts, skins and languages are, so that nothing else has cause to speak on
// standard error, and ended with SIGTERM (which SDL turns into a quit request) once its first line,
// the language file's path, is out.
TEST_P(ProgramQuit, WithTheConsoleMenuFolderMissing)
{
    const QuitCase& c = GetParam();
    TempDir work;
    for (const char* folder : { "fonts", "skins", "lang" })
        ASSERT_EQ(symlink((std::string(VELLUM_RUN_DIR) + "/" + folder).c_str(), work.file(folder).c_str()), 0);
    std::string errors = work.file("stderr");
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        if (chdir(work.path().c_str()) != 0 || !freopen(errors.c_str(), "w", stderr) || dup2(out[1], 1) < 0)
            _exit(99);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        exec_program(c.program);
    }
    close(out[1]);
    const bool started = line_arrives(out[0], 60000);
    kill(child, SIGTERM);
    // Whatever else comes is read, so that the program never waits on a full pipe.
    char buffer[256];
    while (read(out[0], buffer, sizeof buffer) > 0) { }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(started) << read_file(errors);
    ASSERT_TRUE(WIFEXITED(status)) << read_file(errors);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::string text = read_file(errors);
    if (*c.message == '\0') {
        EXPECT_EQ(text, "");
    } else {
        EXPECT_EQ(text.rfind(c.message, 0), 0u) << text;
        EXPECT_EQ(text.find('\n'), text.size() - 1) << "exactly one line: " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(MenuFolderMissing, ProgramQuit,
    ::testing::Values(QuitCase { "Desktop", VELLUM_DESKTOP_NOMENU_BINARY, "" },
        QuitCase { "Console", VELLUM_CONSOLE_NOMENU_BINARY, "vellum: cannot change to the console menu's folder: " }),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

}
