/*
 * Checks util::parent_folder on absolute, relative, root, empty and trailing-slash paths. It gives
 * what stands before the last slash, "/" when that is the root, and "." when there is no slash.
 */
#include "data/ParentFolder.h"

#include <gtest/gtest.h>

TEST(ParentFolder, IsWhatStandsBeforeTheLastSlash)
{
    struct Case {
        const char* path;
        const char* parent;
    };
    const Case cases[] = {
        { "/usr/gp2x/gp2xmenu", "/usr/gp2x" },
        { "/gp2xmenu", "/" },
        { "/", "/" },
        { "gp2xmenu", "." },
        { "", "." },
        { "books/tale.txt", "books" },
        { "/mnt/sd/my books/", "/mnt/sd/my books" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(util::parent_folder(c.path), c.parent) << c.path;
}
