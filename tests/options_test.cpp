/*
 * Tests Options, which keeps settings in two files in the working folder. vellum.cfg holds seven
 * values separated by white space and read in a fixed order. reading.cfg holds lines of a name and
 * a value taken from an option table. Each test runs in a fresh temporary folder, writes or
 * damages those files, and calls load(), the setters and save(). It then compares the getters, the
 * files' bytes, the change flag and the skin line that save prints. A folder placed under
 * util::atomic_temp_name of a file makes its save fail, and the tests check that the old file is
 * kept.
 */
#include "data/AtomicFile.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include "support/ReadingSettings.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

using test_files::read_file;
using test_files::write_file;

// The seven values of vellum.cfg, in the order the file holds them and save writes them.
struct Values {
    bool justify;
    bool indent;
    bool showstatus;
    int margin;
    std::string font;
    std::string lang;
    std::string skin;
};

// What load() gives when the file is missing or its first value is bad; the three names match the
// table defaults checked at the end of this file.
const Values DEFAULTS { false, false, true, 0, "DejaVu_Serif", "Castellano", "Chocolate" };

// Reads every getter at once, so a whole Options can be compared or turned into an expectation, as
// the save test does for the reread object.
Values values_of(const Options& options)
{
    return { options.get_justify(), options.get_indent(), options.get_showstatus(), options.get_margin(),
        options.get_font(), options.get_lang(), options.get_skin() };
}

// Compares field by field rather than with one ==, so a failure names the value that differs.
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
        // The old folder is remembered so TearDown can go back to it; TearDown runs before
        // TempDir's destructor removes the folder the test was working in.
        old_folder = fs::current_path();
        fs::current_path(folder.path());
    }
    void TearDown() override { fs::current_path(old_folder); }

    // Writes contents as vellum.cfg in the current (temporary) folder and loads a fresh Options
    // from it.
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
    // Before load, the names are empty and the object already counts as changed.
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
    // A folder opens but its read fails; load must still put the margin set to 7 back to its
    // default and clear the change flag.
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
    // Reading stops at the first bad value, and every later value keeps its default. In "1x 1 1 5
    // a b c", justify reads 1, then indent meets "x" and fails, so from indent on the values stay
    // at their defaults. In "0 1 0 5px Sans English", the margin stops at 5, so font reads "px",
    // lang reads "Sans" and skin reads "English". A margin of 2147483648 does not fit in an int
    // and counts as bad. A leading 2 is not 0 or 1, so justify is bad and everything stays at its
    // default.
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
    // has_changed is false after every load, whether the values came from the file or from the
    // defaults.
    for (const Case& c : cases) {
        // PrintToString escapes characters such as \n and \r, so the trace shows the failing file
        // readably.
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
    // CaptureStdout around save checks the single "skin: ..." line that save prints and keeps it
    // out of the test log.
    testing::internal::CaptureStdout();
    options.save();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "skin: Chocolate\n");
    // Defaults are written one per line in the Values order, with the booleans as 0 or 1.
    EXPECT_EQ(read_file("vellum.cfg"), "0\n0\n1\n0\nDejaVu_Serif\nCastellano\nChocolate\n");
    // Save writes reading.cfg too; with no reading option set, it holds exactly the
    // program_defaults() text.
    EXPECT_EQ(read_file("reading.cfg"), reading_settings::program_defaults());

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
    // A successful save clears the change flag.
    EXPECT_FALSE(options.has_changed());
    EXPECT_EQ(read_file("vellum.cfg"), "1\n1\n0\n-15\nSans_16\nEnglish\nNight\n");

    Options reread;
    reread.load();
    // A fresh object loaded from the file matches the saved one, so a save followed by a load
    // gives the same values for names without blanks.
    expect_values(reread, values_of(options));
}

// Names are written whole but read back as words split at white space. So "My Font" becomes the
// font "My", "Font" moves into lang, and lang's old value moves into skin.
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
    // The other values differ only slightly, by case for the font or by a trailing blank for the
    // skin, so each setter's comparison must be exact.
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
        // After the three sets the values are back at their defaults, yet the flag stays set until
        // a save.
        expect_values(options, DEFAULTS);
    }
}

TEST_F(OptionsTest, SettersNeverWriteTheFile)
{
    Options options;
    options.load();
    options.set_margin(9);
    options.set_skin("Night");
    // Only save writes; the file still missing after two setters shows that neither setter wrote
    // it.
    EXPECT_FALSE(fs::exists("vellum.cfg"));
}

TEST_F(OptionsTest, FailedSaveKeepsTheOldFileAndSaysSo)
{
    write_file("vellum.cfg", "1\n1\n1\n4\nOld\nEnglish\nChocolate\n");
    Options options;
    options.load();
    options.set_skin("Night");
    // A folder under the temporary file's name makes the write fail even for root.
    fs::create_directory(util::atomic_temp_name("vellum.cfg"));
    write_file(util::atomic_temp_name("vellum.cfg") + "/keep", "x");

    testing::internal::CaptureStdout();
    // The failed save returns false but still prints the skin line. The options keep the new skin
    // and stay changed, and the old file's bytes are untouched.
    EXPECT_FALSE(options.save());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "skin: Night\n");
    EXPECT_TRUE(options.has_changed()) << "what is not on the card is still a change to save";
    EXPECT_EQ(read_file("vellum.cfg"), "1\n1\n1\n4\nOld\nEnglish\nChocolate\n");
    EXPECT_EQ(options.get_skin(), "Night");
}

namespace {

// The three reading.cfg settings of reading_settings::table().
struct Reading {
    int flag;
    int number;
    std::string name;
};

// The defaults of FLAG, NUMBER and NAME in reading_settings::table().
const Reading READING_DEFAULTS { 0, 30, "blank" };

void expect_reading(const Options& options, const Reading& expected)
{
    EXPECT_EQ(options.get_number(reading_settings::FLAG), expected.flag);
    EXPECT_EQ(options.get_number(reading_settings::NUMBER), expected.number);
    EXPECT_EQ(options.get_name(reading_settings::NAME), expected.name);
}

// A value other than the option's default, within its range.
void set_other_value(Options* options, int option)
{
    // A name gets "_other" appended. A number at its maximum takes the minimum, and any other
    // number takes the maximum: a flag at 0 becomes 1, and one at 1 becomes 0.
    const OptionInfo& info = options->get_info(option);
    if (info.kind == OPTION_NAME)
        options->set_name(option, std::string(info.default_name) + "_other");
    else
        options->set_number(option, info.default_number == info.max ? info.min : info.max);
}

}

TEST_F(OptionsTest, ReadingCfgLinesThatCannotBeUsedGiveTheirDefaults)
{
    struct Case {
        const char* file;
        Reading expected;
    };
    // The later of two lines decides, so "seconds 5" then "seconds 60" leaves 60. "turning 2" and
    // "seconds 61" fall outside their ranges. "turning 1 0" and "seconds 12s" carry extra text.
    // All of these keep their defaults.
    const Case cases[] = {
        { "turning 1\nseconds 12\nparagraphs indented\n", { 1, 12, "indented" } },
        // Any order, CR LF line ends, blanks around the value, no line end at the end; a name runs to the line's end.
        { "paragraphs \t two words \r\n\tseconds\t60\r\nturning +1", { 1, 60, "two words" } },
        { "seconds 5\nseconds 60\n", { 0, 60, "blank" } },
        // Unknown names, vellum.cfg's options, other cases and blank lines are skipped; the other lines still count.
        { "size 3\nmargin 7\njustify 1\nTurning 1\n\n   \n# seconds 9\nseconds 6\n", { 0, 6, "blank" } },
        // Damaged or missing values and numbers out of range give the default.
        { "turning 2\nseconds 61\nparagraphs\n", READING_DEFAULTS },
        { "turning yes\nseconds 4\nparagraphs \t \r\n", READING_DEFAULTS },
        { "turning 1 0\nseconds 12s\n", READING_DEFAULTS },
        { "turning -1\nseconds 99999999999999999999\n", READING_DEFAULTS },
        { "turning\nseconds", READING_DEFAULTS },
        // The later of two lines decides, a damaged one too.
        { "seconds 12\nseconds 20\nturning 1\nturning x\nparagraphs a\nparagraphs b\n", { 0, 20, "b" } },
        { "", READING_DEFAULTS },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.file)));
        write_file("reading.cfg", c.file);
        // Built from reading_settings::table(), this object reads reading.cfg by that table's
        // names; vellum.cfg is absent, so its values stay at DEFAULTS.
        Options options(reading_settings::table());
        options.load();
        expect_reading(options, c.expected);
        expect_values(options, DEFAULTS);
        EXPECT_FALSE(options.has_changed());
    }
}

TEST_F(OptionsTest, MissingOrUnreadableReadingCfgGivesDefaultsAndLeavesVellumCfgAlone)
{
    write_file("vellum.cfg", "1 1 0 12 Sans English Night");
    Options options(reading_settings::table());
    // NUMBER is set to 50 first, so the test shows load putting it back to the default when
    // reading.cfg is missing, and again when reading.cfg is a folder.
    options.set_number(reading_settings::NUMBER, 50);
    options.load();
    expect_reading(options, READING_DEFAULTS);
    expect_values(options, { true, true, false, 12, "Sans", "English", "Night" });

    fs::create_directory("reading.cfg");
    options.set_number(reading_settings::NUMBER, 50);
    EXPECT_NO_THROW(options.load());
    expect_reading(options, READING_DEFAULTS);
}

TEST_F(OptionsTest, SaveWritesBothFilesAndKeepsTheOldReadingCfgWhenItsWriteFails)
{
    Options options(reading_settings::table());
    options.load();
    options.set_justify(true);
    options.set_number(reading_settings::FLAG, 1);
    options.set_number(reading_settings::NUMBER, 12);
    options.set_name(reading_settings::NAME, "two words");
    testing::internal::CaptureStdout();
    options.save();
    testing::internal::GetCapturedStdout();
    // vellum.cfg keeps its seven lines and takes none of the reading options.
    EXPECT_EQ(read_file("vellum.cfg"), "1\n0\n1\n0\nDejaVu_Serif\nCastellano\nChocolate\n");
    // Reading options that differ are written after the program_defaults() text as "name value"
    // lines, and a name's value keeps its inner blank.
    EXPECT_EQ(read_file("reading.cfg"),
        reading_settings::program_defaults() + "turning 1\nseconds 12\nparagraphs two words\n");
    // No temporary file is left behind after a successful save.
    EXPECT_FALSE(fs::exists(util::atomic_temp_name("reading.cfg")));

    Options reread(reading_settings::table());
    reread.load();
    expect_reading(reread, { 1, 12, "two words" });

    // A folder under the temporary file's name makes the write fail even for root: the old file stays whole.
    fs::create_directory(util::atomic_temp_name("reading.cfg"));
    write_file(util::atomic_temp_name("reading.cfg") + "/keep", "x");
    options.set_number(reading_settings::NUMBER, 40);
    options.set_margin(3);
    testing::internal::CaptureStdout();
    // The reading.cfg write fails, so save returns false and reading.cfg stays as before.
    // vellum.cfg still takes the new margin of 3, and the options stay changed.
    EXPECT_FALSE(options.save());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(read_file("reading.cfg"),
        reading_settings::program_defaults() + "turning 1\nseconds 12\nparagraphs two words\n");
    EXPECT_EQ(read_file("vellum.cfg"), "1\n0\n1\n3\nDejaVu_Serif\nCastellano\nChocolate\n");
    EXPECT_TRUE(options.has_changed());
}

// Driven by the tables alone, so a setting added to either is covered without a new test.
TEST_F(OptionsTest, EveryOptionMarksAChangeOnlyWhenItDiffersAndIsSavedAndReadBack)
{
    // Runs every option of both tables through four steps: set its default, set another value,
    // save, and load again.
    const OptionTable tables[] = { option_table::program(), reading_settings::table() };
    for (const OptionTable& table : tables) {
        for (int option = 0; option < table.count; option++) {
            SCOPED_TRACE(table.entries[option].name);
            // Both files are removed before each option, so load starts from the defaults alone.
            fs::remove("vellum.cfg");
            fs::remove("reading.cfg");
            Options options(table);
            options.load();
            // Setting the default that load already gave must not count as a change.
            if (table.entries[option].kind == OPTION_NAME)
                options.set_name(option, table.entries[option].default_name);
            else
                options.set_number(option, table.entries[option].default_number);
            EXPECT_FALSE(options.has_changed());
            set_other_value(&options, option);
            EXPECT_TRUE(options.has_changed());

            testing::internal::CaptureStdout();
            options.save();
            testing::internal::GetCapturedStdout();
            Options reread(table);
            reread.load();
            // Every option, not just the changed one, must read back the same, so a save that
            // drops or shifts another value fails here.
            for (int other = 0; other < table.count; other++) {
                EXPECT_EQ(reread.get_number(other), options.get_number(other)) << table.entries[other].name;
                EXPECT_EQ(reread.get_name(other), options.get_name(other)) << table.entries[other].name;
            }
            const bool at_default = reread.get_number(option) == table.entries[option].default_number
                && reread.get_name(option) == table.entries[option].default_name;
            // The changed option must come back away from its default, which shows the save wrote
            // it.
            EXPECT_FALSE(at_default);
        }
    }
}

// A new entry that is left out, or half filled in, shows here rather than as a blank entry or a lost value.
TEST(OptionTable, EveryOptionIsWellDescribed)
{
    const OptionTable table = option_table::program();
    // The program table must hold exactly OPTION_COUNT entries.
    ASSERT_EQ(table.count, OPTION_COUNT);
    // vellum.cfg never grows: its seven values, in this order, and nothing else.
    const char* const vellum_cfg[] = { "justify", "indent", "showstatus", "margin", "font", "lang", "skin" };
    for (int option = 0; option < table.count; option++) {
        const OptionInfo& info = table.entries[option];
        ASSERT_NE(info.name, nullptr) << option;
        SCOPED_TRACE(info.name);
        // The first seven entries, and only they, are kept in vellum.cfg.
        EXPECT_EQ(info.file == KEPT_IN_VELLUM_CFG, option < 7);
        if (option < 7) {
            EXPECT_STREQ(info.name, vellum_cfg[option]);
        }
        // default_name must never be null, even for number options, because the round-trip test
        // compares every option's name with it.
        ASSERT_NE(info.default_name, nullptr);
        if (info.kind == OPTION_NAME) {
            EXPECT_STRNE(info.default_name, "");
        } else {
            EXPECT_LE(info.min, info.default_number);
            EXPECT_LE(info.default_number, info.max);
            // Number and flag options have no chooser.
            EXPECT_EQ(info.chooser, NO_CHOOSER);
        }
        if (info.kind == OPTION_FLAG) {
            EXPECT_TRUE(info.min == 0 && info.max == 1);
        }
        // A label is NO_ENTRY or a valid index among the translations.
        EXPECT_TRUE(info.label == NO_ENTRY || (info.label >= 0 && info.label < TR_COUNT));
        // A name holds no white space, since a reading.cfg line puts a blank between the name and
        // its value.
        EXPECT_EQ(std::string(info.name).find_first_of(" \t\r\n"), std::string::npos);
        // Each name differs from every earlier one, so no two options share a line name.
        for (int other = 0; other < option; other++)
            EXPECT_STRNE(info.name, table.entries[other].name);
    }
    // These three defaults are the names in DEFAULTS above.
    EXPECT_STREQ(option_table::info(OPTION_SKIN).default_name, "Chocolate");
    EXPECT_STREQ(option_table::info(OPTION_FONT).default_name, "DejaVu_Serif");
    EXPECT_STREQ(option_table::info(OPTION_LANG).default_name, "Castellano");
}
