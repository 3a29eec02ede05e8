// Every file the reader keeps its memory in, written to a full card and after a crash: the write
// says it failed, the old file stays whole, and no temporary file is left; a temporary file that a
// crashed run left is written over by the next write.
#include "data/AtomicFile.h"
#include "data/BookChoices.h"
#include "data/Bookmarks.h"
#include "data/History.h"
#include "data/PlaceStore.h"
#include "data/SearchHistory.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
using test_files::read_file;
using test_files::write_file;

// One file and how the program writes it: `write(k)` adds the k-th book and writes the file.
struct Store {
    const char* file;
    std::function<bool(int)> write;
};

std::string book(int k)
{
    return "/mnt/sd/books/a long folder name for the book/book number " + std::to_string(k) + ".txt";
}

// Runs `write` with the files this process writes limited to `bytes`, as a nearly full card.
bool on_a_full_card(size_t bytes, const std::function<bool()>& write)
{
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    void (*saved_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = write();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, saved_handler);
    return written;
}

TEST(CardWrites, AFullCardKeepsTheOldFileAndACrashLeavesNothingInTheWay)
{
    TempDir dir;
    // The history writes to the working folder.
    const std::string old_dir = fs::current_path();
    fs::current_path(dir.file(""));
    PlaceStore places("places.dat");
    Bookmarks bookmarks("bookmarks.dat");
    BookChoices choices("book_choices.cfg");
    History history;
    SearchHistory searches("searches.dat");
    const Store stores[] = {
        { "places.dat", [&](int k) { places.remember(book(k), Place(static_cast<uint32_t>(k), k)); return places.save(); } },
        { "bookmarks.dat", [&](int k) { return bookmarks.add(book(k), static_cast<uint32_t>(k)); } },
        { "book_choices.cfg", [&](int k) { return choices.set_encoding(book(k), k % 2); } },
        { "history.dat", [&](int k) { return history.add(book(k), static_cast<float>(k)); } },
        { "searches.dat", [&](int k) { return searches.add("a search for the words of " + book(k)); } },
    };
    for (const Store& store : stores) {
        SCOPED_TRACE(store.file);
        for (int k = 0; k < 3; k++)
            ASSERT_TRUE(store.write(k));
        const std::string old_contents = read_file(store.file);
        ASSERT_GT(old_contents.size(), 100u);

        EXPECT_FALSE(on_a_full_card(old_contents.size() / 2, [&] { return store.write(3); }));
        EXPECT_EQ(read_file(store.file), old_contents);
        EXPECT_FALSE(fs::exists(util::atomic_temp_name(store.file)));

        write_file(util::atomic_temp_name(store.file), "half written by a crashed run");
        EXPECT_TRUE(store.write(4));
        EXPECT_FALSE(fs::exists(util::atomic_temp_name(store.file)));
        EXPECT_NE(read_file(store.file).find(book(4)), std::string::npos);
    }
    fs::current_path(old_dir);
}

}
