/*
 * Tests the clock launcher at three levels: request parsing and conversion to a register value,
 * the RegisterWindow that maps a file and writes the register into it, and the built program run
 * as a child process. The run helper forks, sends the child's standard output and error into
 * files, changes to the given folder and starts the binary with an environment the test controls,
 * so each test decides whether CLOCKRUN_MEM names a window file. Recording scripts stand in for
 * the started program and the console menu. Their report files are compared byte for byte, and a
 * zero-filled 0x10000-byte file stands in for the memory window.
 */
#include "data/ParentFolder.h"
#include "launcher/ClockRegister.h"
#include "launcher/RegisterWindow.h"
#include "support/BuiltProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>
#include "support/TestFiles.h"

// Declared so that run can copy the test's own environment into the child's.
extern char** environ;

namespace {

using test_files::read_file;
using test_files::write_file;

// Windows are built from one repeated byte so that any stray write shows up in a whole-file
// compare.
std::string filled(std::size_t size, char byte)
{
    return std::string(size, byte);
}

// The same bytes with the clock register holding value, low byte first as the console stores it.
std::string with_register(std::string window, unsigned value)
{
    // Assumes the window is at least 0x912 bytes long, and every caller passes one that is. For
    // example, 0x4904 puts 0x04 at 0x910 and 0x49 at 0x911.
    window[0x910] = static_cast<char>(value & 0xFF);
    window[0x911] = static_cast<char>(value >> 8);
    return window;
}

// A shell script that records its $0, $#, working folder and one inherited variable, then exits with status.
void write_recording_script(const std::string& path, const std::string& report, int status)
{
    // The report path is placed inside single quotes, so it must not contain one. pwd -P prints
    // the folder with links resolved, which is why the tests compare it with canonical().
    write_file(path, "#!/bin/sh\n"
                     "{ printf '%s\\n' \"$0\" \"$#\"; pwd -P; printf '%s\\n' \"$CLOCKRUN_TEST_MARK\"; } > '"
            + report + "'\n"
                       "exit "
            + std::to_string(status) + "\n");
    // The script must be executable so that execve can start it through its #! line.
    chmod(path.c_str(), 0755);
}

std::string canonical(const std::string& path)
{
    return std::filesystem::canonical(path).string();
}

// out and err hold what the child wrote to standard output and error. They are read back after it
// ends.
struct RunResult {
    int status = -1; // exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Runs a program in a folder with argv as given (argument zero included), the test's environment
// without CLOCKRUN_MEM, plus the extra variables.
RunResult run(const std::string& binary, const std::vector<std::string>& args, const std::string& folder,
    const std::vector<std::string>& extra_env)
{
    // The capture folder lives until run returns, so the two files are read before it goes.
    TempDir capture;
    std::string out_path = capture.file("out");
    std::string err_path = capture.file("err");

    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // 13 is the length of "CLOCKRUN_MEM=", so only that exact variable is dropped. A test that
        // wants a window adds it through extra_env, which is appended after.
        if (std::strncmp(*entry, "CLOCKRUN_MEM=", 13) != 0)
            env.push_back(*entry);
    }
    env.insert(env.end(), extra_env.begin(), extra_env.end());

    // args.at(0) requires at least argument zero, and throws on an empty list.
    std::vector<std::string> words = built_program::command(binary, args.at(0), { args.begin() + 1, args.end() });
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : env)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    pid_t child = fork();
    if (child == 0) {
        int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Status 126 for an unopened capture file or an unreachable folder, and 127 for a failed
        // exec. Neither can be mistaken for the scripts' 5 and 7.
        if (out < 0 || err < 0 || chdir(folder.c_str()) != 0)
            _exit(126);
        dup2(out, 1);
        dup2(err, 2);
        execve(built_program::executable(binary).c_str(), argv.data(), envp.data());
        _exit(127);
    }
    RunResult result;
    int status = 0;
    // A failed fork or wait, or a child ended by a signal, leaves status at -1.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    result.out = read_file(out_path);
    result.err = read_file(err_path);
    return result;
}

} // namespace

// Each request is parsed and range-checked, and only accepted ones are converted. Per the table,
// the low byte stays 0x04 while the high byte grows with the frequency: from 0x00 at 19 MHz to
// 0xFF at 647 MHz. ASSERT ends the test at the first wrong range decision, so a refused value
// never reaches the conversion.
TEST(ClockRegister, RequestsGiveRegisterValuesOrAreRefused)
{
    struct Case {
        const char* request;
        bool accepted;
        unsigned value;
    };
    const Case cases[] = {
        { "50", true, 0x0C04 },
        { "100", true, 0x2104 },
        { "150", true, 0x3504 },
        { "200", true, 0x4904 },
        { "250", true, 0x5E04 },
        { "300", true, 0x7204 },
        { "200MHz", true, 0x4904 },
        { " \t+200", true, 0x4904 },
        // The ends of the range: the main divider field runs from 0 to 255 without wrapping.
        { "19", true, 0x0004 },
        { "647", true, 0xFF04 },
        { "18", false, 0 },
        { "648", false, 0 },
        { "", false, 0 },
        { "MHz200", false, 0 },
        { "-200", false, 0 },
        // Far too large for any integer type: must not wrap round into the range.
        { "4294967496", false, 0 },
        { "99999999999999999999999999", false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("request \"") + c.request + "\"");
        long mhz = clockrun::parse_clock_request(c.request);
        ASSERT_EQ(clockrun::clock_request_in_range(mhz), c.accepted) << "parsed as " << mhz;
        if (c.accepted) {
            // The cast to uint32_t happens only after the range check, so a negative parse result
            // is never converted.
            EXPECT_EQ(clockrun::clock_register_value(static_cast<uint32_t>(mhz)), c.value);
        }
    }
}

// Leading blanks and one sign are accepted, and digits stop at the first non-digit. No digits
// gives 0, so "- 5" is 0 because the space ends the number after the sign.
TEST(ClockRegister, ParsesLikeAtoi)
{
    const std::pair<const char*, long> cases[] = {
        { "200MHz", 200 }, { "  42", 42 }, { "-7x", -7 }, { "+0019", 19 }, { "x12", 0 }, { "", 0 }, { "- 5", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(clockrun::parse_clock_request(c.first), c.second) << '"' << c.first << '"';
}

// Every case calls write_clock_register, mapped or not. A file that cannot be mapped must come
// back exactly as it was, and one that can must differ only in the two register bytes. The inner
// braces destroy the window before the file is read back.
TEST(RegisterWindow, WritesTheRegisterOnlyIntoFilesThatHoldIt)
{
    TempDir dir;
    struct Case {
        const char* name;
        long size; // -1: no file, -2: a folder
        bool mapped;
    };
    const Case cases[] = {
        { "full window", 0x10000, true },
        { "just reaches the register", 0x912, true },
        { "longer than the window", 0x20000, true },
        { "ends inside the register", 0x911, false },
        { "empty", 0, false },
        { "missing", -1, false },
        { "folder", -2, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.file(c.name);
        // For the missing and folder cases nothing is written and before stays empty. The final
        // compare is then skipped.
        std::string before = c.size >= 0 ? filled(static_cast<std::size_t>(c.size), '\xAA') : "";
        if (c.size >= 0)
            write_file(path, before);
        if (c.size == -2)
            std::filesystem::create_directory(path);
        {
            RegisterWindow window;
            EXPECT_EQ(window.map_file(path.c_str()), c.mapped);
            EXPECT_EQ(window.is_mapped(), c.mapped);
            if (!c.mapped) {
                EXPECT_FALSE(window.error().empty());
            }
            window.write_clock_register(0x4904);
        }
        if (c.size >= 0) {
            EXPECT_EQ(read_file(path), c.mapped ? with_register(before, 0x4904) : before);
        }
    }
}

// /dev/zero is a character device and has to be refused even though it can be opened.
TEST(RegisterWindow, RefusesDeviceFiles)
{
    RegisterWindow window;
    EXPECT_FALSE(window.map_file("/dev/zero"));
    EXPECT_FALSE(window.is_mapped());
    window.write_clock_register(0x4904); // nothing mapped: must not crash
}

// Members are initialised in declaration order, so dir exists before the three paths inside it are
// taken.
class ClockrunProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifdef CLOCKRUN_CONSOLE
        GTEST_SKIP() << "a console build writes physical memory";
#endif
        std::filesystem::create_directories(work + "/bin");
        // run.sh exits with 7. The tests expect clockrun to end with that same status once the
        // program has been started.
        write_recording_script(work + "/bin/run.sh", report, 7);
        write_file(window, filled(0x10000, '\0'));
    }

    TempDir dir;
    std::string work = dir.file("work");
    std::string report = dir.file("report");
    std::string window = dir.file("window");
};

TEST_F(ClockrunProgram, SetsTheClockThenStartsTheProgramInTheSameFolder)
{
    RunResult r = run(CLOCKRUN_BINARY, { "clockrun", "./bin/run.sh", "200MHz" }, work,
        { "CLOCKRUN_MEM=" + window, "CLOCKRUN_TEST_MARK=inherited" });

    EXPECT_EQ(r.status, 7) << r.err;
    // Only the two register bytes may change. "200MHz" gives 0x4904, stored low byte first at
    // 0x910.
    EXPECT_EQ(read_file(window), with_register(filled(0x10000, '\0'), 0x4904));
    // $0 is the path exactly as given, with no further arguments; the relative path only
    // resolves because the working folder is inherited.
    EXPECT_EQ(read_file(report), "./bin/run.sh\n0\n" + canonical(work) + "\ninherited\n");
}

TEST_F(ClockrunProgram, RefusalsAndMissingWindows)
{
    std::string short_window = dir.file("short");
    write_file(short_window, filled(0x911, '\0'));
    struct Case {
        const char* name;
        const char* request;
        std::string window; // empty: CLOCKRUN_MEM not set
        bool started;
        const char* out_contains;
        const char* err_contains;
    };
    // Refused requests quote the request on standard error and start nothing. A short or missing
    // window only costs the clock setting. With no window named, the value is printed instead of
    // written: 150 gives 0x3504.
    const Case cases[] = {
        { "above the range", "648", window, false, "", "\"648\"" },
        { "below the range", "18", window, false, "", "\"18\"" },
        { "no number", "fast", window, false, "", "\"fast\"" },
        { "window too short", "300", short_window, true, "", "clock not set" },
        { "window missing", "300", dir.file("nowhere"), true, "", "clock not set" },
        { "no window named", "150", "", true, "would write 0x3504", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string window_before = read_file(window);
        std::string short_before = read_file(short_window);
        // The report is removed so that the existence check reflects this case alone.
        std::filesystem::remove(report);
        std::vector<std::string> env;
        if (!c.window.empty())
            env.push_back("CLOCKRUN_MEM=" + c.window);

        RunResult r = run(CLOCKRUN_BINARY, { "clockrun", "./bin/run.sh", c.request }, work, env);

        if (c.started) {
            EXPECT_EQ(r.status, 7);
            EXPECT_TRUE(std::filesystem::exists(report));
        } else {
            EXPECT_NE(r.status, 0);
            EXPECT_NE(r.status, 7);
            EXPECT_FALSE(std::filesystem::exists(report));
        }
        // An empty expected text is found at position 0 of any output, so "" means no check.
        EXPECT_NE(r.out.find(c.out_contains), std::string::npos) << r.out;
        EXPECT_NE(r.err.find(c.err_contains), std::string::npos) << r.err;
        // Both windows are compared in every case, so no case may write to either one.
        EXPECT_EQ(read_file(window), window_before);
        EXPECT_EQ(read_file(short_window), short_before);
    }
}

// A program that cannot be started ends clockrun with status 1, and the message names the path.
TEST_F(ClockrunProgram, ReportsAProgramThatCannotBeStarted)
{
    RunResult r = run(CLOCKRUN_BINARY, { "clockrun", "./bin/missing.gpe", "200" }, work, { "CLOCKRUN_MEM=" + window });
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("./bin/missing.gpe"), std::string::npos) << r.err;
}

// Wrong usage returns to a console menu that lives in the build tree.
TEST(ClockrunUsage, PrintsTheUsageLineThenStartsTheConsoleMenu)
{
    const std::string menu = CLOCKRUN_FAKE_MENU;
    const std::string menu_folder = util::parent_folder(menu);
    const std::string menu_report = menu_folder + "/report";
    // The whole menu folder is deleted before and after, so CLOCKRUN_FAKE_MENU must point into a
    // folder used only by this test.
    std::filesystem::remove_all(menu_folder);
    std::filesystem::create_directories(menu_folder);
    write_recording_script(menu, menu_report, 5);
    TempDir work;
    write_file(work.file("window"), filled(0x10000, '\0'));

    const std::vector<std::vector<std::string>> wrong_usages = {
        { "my-launcher" },
        { "my-launcher", "a.gpe" },
        { "my-launcher", "a.gpe", "200", "extra" },
    };
    for (const auto& args : wrong_usages) {
        SCOPED_TRACE(std::to_string(args.size()) + " arguments including argument zero");
        std::filesystem::remove(menu_report);
        RunResult r = run(CLOCKRUN_FAKEMENU_BINARY, args, work.path(), { "CLOCKRUN_MEM=" + work.file("window") });
        // The usage line begins with argument zero as given, not with a fixed name.
        EXPECT_EQ(r.out, "my-launcher /path/to/executable.gpe cpu_mhz\n");
        EXPECT_EQ(r.status, 5) << r.err;
        // The menu sees its own path as $0, no arguments, and its own folder as working folder.
        // The last line is empty because CLOCKRUN_TEST_MARK is not set here.
        EXPECT_EQ(read_file(menu_report), menu + "\n0\n" + canonical(menu_folder) + "\n\n");
    }
    // No wrong usage touches the window.
    EXPECT_EQ(read_file(work.file("window")), filled(0x10000, '\0'));

    // With the menu gone, clockrun still prints usage, then ends with status 1 and names the menu
    // on standard error.
    std::filesystem::remove_all(menu_folder);
    RunResult r = run(CLOCKRUN_FAKEMENU_BINARY, { "my-launcher" }, work.path(), {});
    EXPECT_EQ(r.out, "my-launcher /path/to/executable.gpe cpu_mhz\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(menu), std::string::npos) << r.err;
}
