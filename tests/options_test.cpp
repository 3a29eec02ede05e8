#include "data/AtomicFile.h"
#include "data/Options.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

using test_files::read_file;
using test_files::write_file;

struct Values {
    bool justify;
    bool indent;
    bool showstatus;
    int margin;
    std::string font;
    std::string lang;
    std::string skin;
};

const Values DEFAULTS { false, false, true, 0, "DejaVu_Serif", "Castellano", "Chocolate" };

Values values_of(const Options& options)
{
    return { options.get_justify(), options.get_indent(), options.get_showstatus(), options.get_margin(),
        options.get_font(), options.get_lang(), options.get_skin() };
}

void expect_values(const Options& options, const Values& expected)
{
    Values got = values_of(options);
    EXPECT_EQ(got.justify, expected.justify);
    EXPECT_EQ(got.indent, expected.indent);
    EXPECT_EQ(got.showstatus, expected.showstatus);
    EXPECT_EQ(got.margin, expected.margin);
    EXPECT_EQ(got.font, expected.font);
    EXPECT_EQ(got.lang, expected.lang);
    EXPECT_EQ(got.skin, expected.skin);
}

// The options file is found relative to the working folder, so every test runs in a fresh one.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        old_folder = fs::current_path();
        fs::current_path(folder.path());
    }
    void TearDown() override { fs::current_path(old_folder); }

    Options loaded_from(const std::string& contents)
    {
        write_file("vellum.cfg", contents);
        Options options;
        options.load();
        return options;
    }

    TempDir folder;
    fs::path old_folder;
};

}

TEST_F(OptionsTest, NewObjectHasNoNamesAndCountsAsChanged)
{
    Options options;
    EXPECT_TRUE(options.has_changed());
    EXPECT_EQ(options.get_font(), "");
    EXPECT_EQ(options.get_lang(), "");
    EXPECT_EQ(options.get_skin(), "");
}

TEST_F(OptionsTest, MissingFileGivesDefaults)
{
    Options options;
    options.load();
    expect_values(options, DEFAULTS);
    EXPECT_FALSE(options.has_changed());
}

// A folder named vellum.cfg opens but cannot be read; the read used to throw out of load().
TEST_F(OptionsTest, UnreadableFileGivesDefaults)
{
    fs::create_directory("vellum.cfg");
    Options options;
    options.set_margin(7);
    EXPECT_NO_THROW(options.load());
    expect_values(options, DEFAULTS);
    EXPECT_FALSE(options.has_changed());
}

TEST_F(OptionsTest, ReadsValuesUntilTheFirstBadOne)
{
    struct Case {
        const char* file;
        Values expected;
    };
    const Case cases[] = {
        // Well-formed files, however the values are split into lines.
        { "1\n1\n0\n12\nSans\nEnglish\nNight\n", { true, true, false, 12, "Sans", "English", "Night" } },
        { "1 1 0 12 Sans English Night", { true, true, false, 12, "Sans", "English", "Night" } },
        { "\n\t 1\r\n1\r\n0\r\n12\r\nSans\r\nEnglish\r\nNight\r\n", { true, true, false, 12, "Sans", "English", "Night" } },
        { "1 0 1 3 Sans English Night and more", { true, false, true, 3, "Sans", "English", "Night" } },
        // Truncated files: what was read stays, the rest are defaults.
        { "", DEFAULTS },
        { "1\n1\n0\n7\n", { true, true, false, 7, "DejaVu_Serif", "Castellano", "Chocolate" } },
        { "0 1 0 -4 Sans", { false, true, false, -4, "Sans", "Castellano", "Chocolate" } },
        // A bad value keeps its default and every later one.
        { "2\n1\n0\n7\nSans\nEnglish\nNight\n", DEFAULTS },
        { "1\n-1\n0\n7\nSans\nEnglish\nNight\n", { true, false, true, 0, "DejaVu_Serif", "Castellano", "Chocolate" } },
        { "1 1 yes 7 Sans English Night", { true, true, true, 0, "DejaVu_Serif", "Castellano", "Chocolate" } },
        { "1 1 0 wide Sans English Night", { true, true, false, 0, "DejaVu_Serif", "Castellano", "Chocolate" } },
        { "1 1 0 - Sans English Night", { true, true, false, 0, "DejaVu_Serif", "Castellano", "Chocolate" } },
        { "1 1 0 2147483648 Sans English Night", { true, true, false, 0, "DejaVu_Serif", "Castellano", "Chocolate" } },
        { "1 1 0 99999999999999999999999 Sans", { true, true, false, 0, "DejaVu_Serif", "Castellano", "Chocolate" } },
        // Numbers as an input stream reads them: sign and leading zeros allowed, any integer margin used unchanged.
        { "+1 -0 001 +20 Sans English Night", { true, false, true, 20, "Sans", "English", "Night" } },
        { "0 0 1 2147483647 a b c", { false, false, true, INT_MAX, "a", "b", "c" } },
        { "0 0 1 -2147483648 a b c", { false, false, true, INT_MIN, "a", "b", "c" } },
        // A number ends at its first non-digit; what follows is the next value.
        { "1x 1 1 5 a b c", { true, false, true, 0, "DejaVu_Serif", "Castellano", "Chocolate" } },
        { "0 1 0 5px Sans English", { false, true, false, 5, "px", "Sans", "English" } },
        { "1.0 1 1 5 a b c", { true, false, true, 0, "DejaVu_Serif", "Castellano", "Chocolate" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.file)));
        Options options = loaded_from(c.file);
        expect_values(options, c.expected);
        EXPECT_FALSE(options.has_changed());
    }
}

TEST_F(OptionsTest, SaveWritesSevenLinesAndTracesTheSkin)
{
    Options options;
    options.load();
    testing::internal::CaptureStdout();
    options.save();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "skin: Chocolate\n");
    EXPECT_EQ(read_file("vellum.cfg"), "0\n0\n1\n0\nDejaVu_Serif\nCastellano\nChocolate\n");

    options.set_justify(true);
    options.set_indent(true);
    options.set_showstatus(false);
    options.set_margin(-15);
    options.set_font("Sans_16");
    options.set_lang("English");
    options.set_skin("Night");
    EXPECT_TRUE(options.has_changed());
    testing::internal::CaptureStdout();
    options.save();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "skin: Night\n");
    EXPECT_FALSE(options.has_changed());
    EXPECT_EQ(read_file("vellum.cfg"), "1\n1\n0\n-15\nSans_16\nEnglish\nNight\n");

    Options reread;
    reread.load();
    expect_values(reread, values_of(options));
}

TEST_F(OptionsTest, NameWithABlankIsWrittenWholeButReadBackInPieces)
{
    Options options;
    options.load();
    options.set_font("My Font");
    testing::internal::CaptureStdout();
    options.save();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(read_file("vellum.cfg"), "0\n0\n1\n0\nMy Font\nCastellano\nChocolate\n");

    options.load();
    expect_values(options, { false, false, true, 0, "My", "Font", "Castellano" });
}

TEST_F(OptionsTest, SettersMarkAChangeOnlyWhenTheValueDiffers)
{
    struct Case {
        const char* setter;
        void (*set_same)(Options&);
        void (*set_other)(Options&);
    };
    const Case cases[] = {
        { "justify", [](Options& o) { o.set_justify(false); }, [](Options& o) { o.set_justify(true); } },
        { "indent", [](Options& o) { o.set_indent(false); }, [](Options& o) { o.set_indent(true); } },
        { "showstatus", [](Options& o) { o.set_showstatus(true); }, [](Options& o) { o.set_showstatus(false); } },
        { "margin", [](Options& o) { o.set_margin(0); }, [](Options& o) { o.set_margin(1); } },
        { "font", [](Options& o) { o.set_font("DejaVu_Serif"); }, [](Options& o) { o.set_font("dejavu_serif"); } },
        { "lang", [](Options& o) { o.set_lang("Castellano"); }, [](Options& o) { o.set_lang("English"); } },
        { "skin", [](Options& o) { o.set_skin("Chocolate"); }, [](Options& o) { o.set_skin("Chocolate "); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setter);
        Options options;
        options.load();
        c.set_same(options);
        EXPECT_FALSE(options.has_changed());
        c.set_other(options);
        EXPECT_TRUE(options.has_changed());
        // Setting the old value back is a change of its own, not an undo.
        c.set_same(options);
        EXPECT_TRUE(options.has_changed());
        expect_values(options, DEFAULTS);
    }
}

TEST_F(OptionsTest, SettersNeverWriteTheFile)
{
    Options options;
    options.load();
    options.set_margin(9);
    options.set_skin("Night");
    EXPECT_FALSE(fs::exists("vellum.cfg"));
}

TEST_F(OptionsTest, FailedSaveKeepsTheOldFileAndStillClearsTheMark)
{
    write_file("vellum.cfg", "1\n1\n1\n4\nOld\nEnglish\nChocolate\n");
    Options options;
    options.load();
    options.set_skin("Night");
    // A folder under the temporary file's name makes the write fail even for root.
    fs::create_directory(util::atomic_temp_name("vellum.cfg"));
    write_file(util::atomic_temp_name("vellum.cfg") + "/keep", "x");

    testing::internal::CaptureStdout();
    options.save();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "skin: Night\n");
    EXPECT_FALSE(options.has_changed());
    EXPECT_EQ(read_file("vellum.cfg"), "1\n1\n1\n4\nOld\nEnglish\nChocolate\n");
    EXPECT_EQ(options.get_skin(), "Night");
}
