// The tools' option parser: options anywhere on the line, values taken whatever they look like, and
// the argument that stopped it named.
#include "tools/ToolArgs.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct ParseCase {
    std::vector<std::string> args;
    const char* bad;    // the argument parse() must name, or null
    int size;
    std::string name;
    bool flag;
    std::vector<std::string> words;
};

TEST(ToolArgs, ParsesATableOfOptionsAndNamesTheArgumentItCannotUse)
{
    const ParseCase cases[] = {
        { {}, nullptr, 1, "", false, {} },
        { { "--size", "3", "--flag", "book" }, nullptr, 3, "", true, { "book" } },
        { { "a", "--size", "2", "b" }, nullptr, 2, "", false, { "a", "b" } },
        // A value is the next argument even when it looks like an option.
        { { "--name", "--flag" }, nullptr, 1, "--flag", false, {} },
        { { "--size" }, "--size", 1, "", false, {} },
        { { "--flag", "--size", "11", "x" }, "--size", 1, "", true, {} },
        { { "--size", "2x" }, "--size", 1, "", false, {} },
        { { "x", "--bogus", "y" }, "--bogus", 1, "", false, { "x" } },
    };
    for (const ParseCase& c : cases) {
        int size = 1;
        std::string name;
        bool flag = false;
        std::vector<std::string> words;
        const std::vector<tool_args::Option> options = {
            { "--size", true, tool_args::whole_number(1, 10, &size) },
            { "--name", true, tool_args::text(&name) },
            { "--flag", false, [&](const std::string&) {
                 flag = true;
                 return true;
             } },
        };
        auto other = [&](const std::string& arg) {
            if (arg[0] == '-')
                return false;
            words.push_back(arg);
            return true;
        };
        std::vector<char*> argv { const_cast<char*>("tool") };
        for (const std::string& arg : c.args)
            argv.push_back(const_cast<char*>(arg.c_str()));

        const char* bad = tool_args::parse(static_cast<int>(argv.size()), argv.data(), options, other);
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(bad ? std::string(bad) : "(null)", c.bad ? c.bad : "(null)");
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(words, c.words);
    }
}

TEST(ToolArgs, ColoursAreThreeNumbersFrom0To255)
{
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        { "0,128,255", true }, { "1,2", false }, { "1,2,3,", false }, { ",1,2", false }, { "1,,2", false },
        { "256,0,0", false }, { "1,2,-1", false }, { "", false },
    };
    for (const auto& c : cases) {
        tools::Rgb rgb { 9, 9, 9 };
        EXPECT_EQ(tool_args::parse_rgb(c.text, &rgb), c.ok) << c.text;
        const tools::Rgb expected = c.ok ? tools::Rgb { 0, 128, 255 } : tools::Rgb { 9, 9, 9 };
        EXPECT_TRUE(rgb == expected) << c.text;
    }
}

}
