#pragma once

#include <string>

// A fresh folder under the system's temporary folder, removed with its content when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return root; }
    // The path of a file or folder inside the temporary folder.
    std::string file(const std::string& name) const { return root + "/" + name; }

private:
    std::string root;
};
