#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Where the program keeps the last searches, in its working folder.
const char* const SEARCHES_FILE = "searches.dat";

// The last searches made, newest first, offered again on the search keyboard and kept in a file of
// their own: one search to a line, in UTF-8.
class SearchHistory {
public:
    static const size_t MOST = 10;

    explicit SearchHistory(const std::string& path);

    // Replaces the searches held with the file's; a missing file has none, and empty lines and lines
    // beyond the MOST newest are passed over.
    void load();
    // Puts `text` first, once, keeping the MOST newest, and rewrites the file; false when it could
    // not be written, the search then being kept for this run only.
    bool add(const std::string& text);

    const std::vector<std::string>& get() const { return searches; }
    const std::string& get_path() const { return path; }

private:
    std::string path;
    std::vector<std::string> searches;
};
