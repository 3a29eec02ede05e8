/*
 * Checks the name order used for lists through sort_names, before() and sort_entries. Each row of
 * names is already in the expected order. The row is reversed and sorted back, and then every
 * neighbouring pair is checked in both directions. This way a comparison that ties or flips a pair
 * fails the test, and not only a wrong final sort. A mixed listing of folders and files then
 * checks that folders are grouped ahead of files.
 */
#include "states/NameOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the list by value so the caller's copy stays as it was; sort_names works through a pointer
// on this copy, which is then returned.
std::vector<std::string> sorted(std::vector<std::string> names)
{
    name_order::sort_names(&names);
    return names;
}

}

// Each row is a list already in the sorted order; sorting it reversed must give it back.
TEST(NameOrder, SortsByNameIgnoringCaseAndAccentsWithNumbersByValue)
{
    // Each case pairs a label, shown by SCOPED_TRACE when a check fails, with names in the order
    // the sort must give.
    const struct {
        const char* what;
        std::vector<std::string> order;
    } cases[] = {
        { "case is ignored", { "alpha", "Beta", "gamma", "ZETA" } },
        { "numbers by value", { "Band 2", "band 3", "Band 10", "Band 100" } },
        { "numbers inside and at the start", { "1 Kings", "2 Kings", "10 Songs", "Act 2 Scene 9", "Act 2 Scene 10" } },
        { "leading zeros count for nothing, then the fewer first", { "part 007", "part 7", "part 08", "part 10" } },
        { "numbers longer than any integer", { "v99999999999999999999", "v100000000000000000000" } },
        { "digits before letters, a shorter name first", { "a", "a1", "ab", "abc" } },
        { "UTF-8 accents next to their letters",
          { "\xc3\x81rbol", "Arco", "\xc3\xa9mile", "Eva", "\xc3\xb1u", "nz", "\xc3\x96l", "Oz" } },
        { "ISO 8859-1 accents next to their letters", { "\xc1rbol", "Arco", "\xe9mile", "Eva", "\xd1u", "nz" } },
        { "the two encodings sort alike", { "caf\xc3\xa9 1", "caf\xe9 2", "caf\xc3\xa9 3" } },
        { "letters written as two", { "\xc3\x86sop", "Aesthetic", "Stra\xc3\x9f" "e", "Strasser" } },
        { "Central European letters", { "\xc4\x8c" "ap", "Cop", "\xc5\x81" "\xc3\xb3" "d\xc5\xba", "Lu" } },
        { "equal but for case or accents: by their bytes",
          { "Apple", "apple", "Ol", "\xc3\x96l", "\xc3\xb6l" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reversing first means a row cannot pass by being left alone: every neighbouring pair
        // must be swapped by the sort.
        std::vector<std::string> reversed(c.order.rbegin(), c.order.rend());
        EXPECT_EQ(sorted(reversed), c.order);
        // The i + 1 < size form avoids an unsigned wrap on an empty row; every row here has at
        // least two names.
        for (size_t i = 0; i + 1 < c.order.size(); i++) {
            EXPECT_TRUE(name_order::before(c.order[i], c.order[i + 1])) << c.order[i] << " / " << c.order[i + 1];
            EXPECT_FALSE(name_order::before(c.order[i + 1], c.order[i])) << c.order[i + 1] << " / " << c.order[i];
        }
        // A name is never before itself, so before() must be irreflexive, as a strict ordering is.
        EXPECT_FALSE(name_order::before(c.order[0], c.order[0]));
    }
}

TEST(NameOrder, FoldersComeFirstThenFilesEachByName)
{
    std::vector<FolderEntry> entries;
    const struct {
        const char* name;
        bool folder;
    } listing[] = {
        { "zebra.txt", false }, { "Notes", true }, { "b 10.txt", false }, { "archive.txt", true },
        { "B 9.txt", false }, { "\xc3\x81lbum", true }, { "readme", false },
    };
    for (const auto& item : listing) {
        FolderEntry entry;
        entry.name = item.name;
        entry.is_directory = item.folder;
        entries.push_back(entry);
    }
    // The listing mixes folders and files in no order; archive.txt is marked a folder, so it sorts
    // with the folders whatever its name suggests.
    name_order::sort_entries(&entries);
    std::vector<std::string> names;
    for (const FolderEntry& entry : entries)
        names.push_back(entry.name);
    // Folders first, then files, each group ordered as in the first test: B 9.txt precedes b
    // 10.txt because 9 < 10 by value, with case ignored.
    EXPECT_EQ(names, (std::vector<std::string> { "\xc3\x81lbum", "archive.txt", "Notes", "B 9.txt", "b 10.txt",
                         "readme", "zebra.txt" }));
}
