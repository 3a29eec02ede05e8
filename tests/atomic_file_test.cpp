/*
 * Checks util::write_file_atomically, which writes through a temporary file named by
 * util::atomic_temp_name and must leave the target holding either its old or its new content. The
 * tests cover replacing content that holds an embedded NUL or is empty, where the temporary file
 * lives, stale or symlinked temporary files, kept permissions, and failures caused by blocked
 * names, a missing folder and a file-size limit.
 */
#include "data/AtomicFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

using test_files::read_file;
using test_files::write_file;

}

TEST(AtomicFile, CreatesAndReplacesTheFileWithoutLeavingATemporaryFile)
{
    TempDir dir;
    std::string path = dir.file("notes.cfg");

    ASSERT_TRUE(util::write_file_atomically(path, "first\n"));
    EXPECT_EQ(read_file(path), "first\n");

    // The explicit length of 24 keeps the embedded NUL and the bytes after it, so the file must be
    // written by length and not up to the first zero byte.
    ASSERT_TRUE(util::write_file_atomically(path, std::string("a\0b\nlonger second text\n", 24)));
    EXPECT_EQ(read_file(path), std::string("a\0b\nlonger second text\n", 24));

    ASSERT_TRUE(util::write_file_atomically(path, ""));
    EXPECT_EQ(read_file(path), "");
    EXPECT_FALSE(fs::exists(util::atomic_temp_name(path)));
    // The folder holds exactly one entry, the target, so nothing is left behind beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(AtomicFile, TemporaryFileIsInTheSameFolder)
{
    // Only a rename within one file system replaces a file in one step.
    EXPECT_EQ(fs::path(util::atomic_temp_name("/mnt/sd/vellum.cfg")).parent_path(), "/mnt/sd");
    // A bare file name gives an empty parent, so the temporary file sits in the current folder
    // too.
    EXPECT_EQ(fs::path(util::atomic_temp_name("history.dat")).parent_path(), "");
}

TEST(AtomicFile, StaleTemporaryFileFromAnEarlierCrashIsReplaced)
{
    TempDir dir;
    std::string path = dir.file("history.dat");
    // The stale file is longer than the new text, so a temporary file that was reused without
    // truncation would leave its tail in the result.
    write_file(util::atomic_temp_name(path), "half written by a crashed run, much longer than the new text");

    ASSERT_TRUE(util::write_file_atomically(path, "new\n"));
    EXPECT_EQ(read_file(path), "new\n");
    EXPECT_FALSE(fs::exists(util::atomic_temp_name(path)));
}

TEST(AtomicFile, TemporaryNameThatIsALinkIsNotFollowed)
{
    TempDir dir;
    std::string path = dir.file("vellum.cfg");
    std::string victim = dir.file("elsewhere.txt");
    write_file(victim, "must stay");
    // The temporary name is a symlink to another file, which must not be written through.
    fs::create_symlink(victim, util::atomic_temp_name(path));

    ASSERT_TRUE(util::write_file_atomically(path, "1\n"));
    EXPECT_EQ(read_file(victim), "must stay");
    EXPECT_EQ(read_file(path), "1\n");
}

TEST(AtomicFile, ReplacedFileKeepsItsPermissions)
{
    TempDir dir;
    std::string path = dir.file("path.cfg");
    write_file(path, "old\n");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);

    ASSERT_TRUE(util::write_file_atomically(path, "new\n"));
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // Masking with 07777 compares only the permission bits, not the file-type bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Each case makes the write fail in a way that works for every user, root included.
TEST(AtomicFile, FailedWriteLeavesTheOldFileWholeAndReportsFailure)
{
    struct Case {
        const char* what;
        void (*block)(const std::string& path);
    };
    const Case cases[] = {
        { "temporary name taken by a non-empty folder",
          [](const std::string& path) {
              fs::create_directory(util::atomic_temp_name(path));
              write_file(util::atomic_temp_name(path) + "/inside", "x");
          } },
        { "folder of the file does not exist", nullptr },
        { "target is a non-empty folder",
          [](const std::string& path) {
              fs::remove(path);
              fs::create_directory(path);
              write_file(path + "/inside", "kept");
          } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // The case without a block function uses a path whose folder is never created.
        std::string path = c.block ? dir.file("history.dat") : dir.file("missing/history.dat");
        if (c.block) {
            write_file(path, "old contents\n");
            c.block(path);
        }

        EXPECT_FALSE(util::write_file_atomically(path, "new contents\n"));

        if (!c.block)
            EXPECT_FALSE(fs::exists(path));
        else if (fs::is_directory(path))
            EXPECT_EQ(read_file(path + "/inside"), "kept");
        else
            EXPECT_EQ(read_file(path), "old contents\n");
        // Nothing half-written is left beside the file (a blocking folder stays as it was).
        std::string temp = util::atomic_temp_name(path);
        // In the first case the temporary name is the blocking folder itself, so a folder there is
        // allowed.
        EXPECT_TRUE(!fs::exists(temp) || fs::is_directory(temp));
    }
}

TEST(AtomicFile, WriteCutShortLeavesTheOldFileWhole)
{
    // A file size limit makes the write fail part-way, as a full memory card does.
    TempDir dir;
    std::string path = dir.file("vellum.cfg");
    write_file(path, "old\n");

    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes an oversized write fail with an error instead of ending the test
    // process.
    void (*saved_handler)(int) = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // A limit of 16 bytes makes the 4096-byte write fail part-way.
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written = util::write_file_atomically(path, std::string(4096, 'x'));
    // The limit and the handler are restored before any check, so a failed check cannot leave them
    // in force.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, saved_handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(read_file(path), "old\n");
    EXPECT_FALSE(fs::exists(util::atomic_temp_name(path)));
}
