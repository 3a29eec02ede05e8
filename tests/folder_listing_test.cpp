// Folder listings on file systems whose inode numbers do not fit in 32 bits: a 32-bit build without
// 64-bit file offsets sees such folders as empty.
#include "states/FolderListing.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <vector>

namespace {

// File systems mounted by the test, in a mount namespace of the test's own, unmounted last to first.
class TestMounts {
public:
    TestMounts() = default;
    TestMounts(const TestMounts&) = delete;
    TestMounts& operator=(const TestMounts&) = delete;
    ~TestMounts()
    {
        for (auto point = points.rbegin(); point != points.rend(); ++point)
            umount2(point->c_str(), MNT_DETACH);
    }

    // An empty string on success, otherwise what failed.
    std::string mount_fs(const std::string& type, const std::string& point, const std::string& options)
    {
        if (mount(type.c_str(), point.c_str(), type.c_str(), 0, options.c_str()) != 0)
            return "mounting " + type + " failed: " + std::strerror(errno);
        points.push_back(point);
        return "";
    }

private:
    std::vector<std::string> points;
};

bool has_entry(const std::vector<FolderEntry>& entries, const std::string& name, bool is_directory)
{
    return std::any_of(entries.begin(), entries.end(),
        [&](const FolderEntry& e) { return e.name == name && e.is_directory == is_directory; });
}

// An overlay whose lower layer lies on another file system numbers that layer's files with the
// layer's number in the high bits (xino), far above 2^32. Making one needs root.
TEST(FolderListing, SeesTheEntriesOfAFolderWithInodeNumbersAbove32Bits)
{
    TempDir dir;
    TestMounts mounts;
    if (unshare(CLONE_NEWNS) != 0)
        GTEST_SKIP() << "mounting a test file system needs root: " << std::strerror(errno);
    ASSERT_EQ(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0) << std::strerror(errno);

    for (const char* folder : { "tmpfs", "upper", "work", "merged" })
        ASSERT_EQ(mkdir(dir.file(folder).c_str(), 0755), 0);
    std::string failure = mounts.mount_fs("tmpfs", dir.file("tmpfs"), "size=1m");
    if (!failure.empty())
        GTEST_SKIP() << failure;
    const std::string lower = dir.file("tmpfs/lower");
    ASSERT_EQ(mkdir(lower.c_str(), 0755), 0);
    ASSERT_EQ(mkdir((lower + "/chapters").c_str(), 0755), 0);
    test_files::write_file(lower + "/tale.txt", "Once upon a time\n");
    test_files::write_file(dir.file("upper/notes.txt"), "upper layer\n");
    failure = mounts.mount_fs("overlay", dir.file("merged"),
        "lowerdir=" + lower + ",upperdir=" + dir.file("upper") + ",workdir=" + dir.file("work") + ",xino=on");
    if (!failure.empty())
        GTEST_SKIP() << failure;

    struct stat info { };
    ASSERT_EQ(stat(dir.file("merged/tale.txt").c_str(), &info), 0);
    if (static_cast<unsigned long long>(info.st_ino) <= 0xFFFFFFFFull)
        GTEST_SKIP() << "this kernel's overlay numbers files below 2^32 (inode " << info.st_ino << ")";

    std::vector<FolderEntry> entries;
    ASSERT_TRUE(util::list_folder(dir.file("merged"), &entries));
    EXPECT_TRUE(has_entry(entries, "tale.txt", false));
    EXPECT_TRUE(has_entry(entries, "chapters", true));
    EXPECT_TRUE(has_entry(entries, "notes.txt", false));
    EXPECT_TRUE(has_entry(entries, "..", true));
}

}
