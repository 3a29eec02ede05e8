#pragma once

#include <cstddef>

// Who is told how far the layout of a document has come: `report(user, done, total)` with the bytes
// laid out so far and the size of the document. With no `report` nobody is told.
struct LoadProgress {
    LoadProgress()
        : report(NULL)
        , user(NULL)
    {
    }

    void (*report)(void* user, size_t done, size_t total);
    void* user;
};
