// The book maker tool: ISO 8859-1 copies of UTF-8 texts, and the long generated sample book.
#include "support/BuiltProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include "support/TestFiles.h"

namespace {

using test_files::read_file;
using test_files::write_file;

// The bookmaker program built beside the tests.
const std::string BOOKMAKER = std::string(VELLUM_BUILD_DIR) + "/tools/bookmaker";

// Runs the tool through the shell with standard error discarded and returns its exit code, or -1
// when it did not exit normally, such as on a signal.
int run_bookmaker(const std::string& args)
{
    std::string command = built_program::shell_command(BOOKMAKER) + " " + args + " 2>/dev/null";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(BookMaker, CopiesUtf8TextAsLatin1AndRefusesWhatLatin1Lacks)
{
    struct Case {
        const char* name;
        std::string utf8;
        bool ok;
        std::string latin1;
    } cases[] = {
        { "plain ASCII", "Line one\nLine two\r\n", true, "Line one\nLine two\r\n" },
        { "accents and signs", "a\xC3\xB1o \xC2\xBFqu\xC3\xA9? \xC2\xAB\xC3\x9F\xC2\xBB \xC3\xBF", true,
            "a\xF1o \xBFqu\xE9? \xAB\xDF\xBB \xFF" },
        { "em dash", "a \xE2\x80\x94 b", false, "" },
        { "cut short at the end", "caf\xC3", false, "" },
        { "stray continuation byte", "a\xA9", false, "" },
        { "overlong form of a letter", "\xC1\xA9", false, "" },
        { "a Latin-1 byte, not UTF-8", "ni\xF1o", false, "" },
    };
    // Each case gets its own directory, so no output from an earlier case can satisfy the check
    // that nothing was written.
    for (const Case& c : cases) {
        TempDir dir;
        write_file(dir.file("in.txt"), c.utf8);
        // Single quotes keep each path one shell argument even if it holds spaces.
        int status = run_bookmaker("latin1 '" + dir.file("in.txt") + "' '" + dir.file("out.txt") + "'");
        EXPECT_EQ(status == 0, c.ok) << c.name;
        // On success the output must match byte for byte; on refusal no output file may exist.
        if (c.ok)
            EXPECT_EQ(read_file(dir.file("out.txt")), c.latin1) << c.name;
        else
            EXPECT_FALSE(std::ifstream(dir.file("out.txt")).good()) << c.name << ": no half-converted book is left";
    }
}

TEST(BookMaker, LongBookIsTheSameOnEveryRunAndPlainAscii)
{
    TempDir dir;
    // Two separate runs must write identical books.
    ASSERT_EQ(run_bookmaker("keeper '" + dir.file("a.txt") + "'"), 0);
    ASSERT_EQ(run_bookmaker("keeper '" + dir.file("b.txt") + "'"), 0);
    std::string a = read_file(dir.file("a.txt"));
    EXPECT_EQ(a, read_file(dir.file("b.txt")));
    // At least 2000 lines.
    EXPECT_GE(std::count(a.begin(), a.end(), '\n'), 2000);
    // The same book on every machine and compiler: a day's choices are drawn in a fixed order.
    EXPECT_NE(a.find("January 2\n\nA fresh wind from the west, with low grey cloud. The sea ran in long, lazy "
                     "swells. The air smelled of salt and wet stone.\n\n"),
        std::string::npos);
    EXPECT_NE(a.find("\n\nMended a pane in the lantern that the wind had cracked. I sang while I worked; no one "
                     "heard.\n\n"),
        std::string::npos);
    // Only newlines and printable ASCII from 0x20 to 0x7E; no carriage returns, tabs or other
    // bytes.
    EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](char c) {
        unsigned char byte = static_cast<unsigned char>(c);
        return byte == '\n' || (byte >= 0x20 && byte < 0x7F);
    }));
}

}
