/*
 * Keeps the newest searches in memory and mirrors them to a file. load reads the file line by
 * line, skipping empty and repeated lines and stopping at MOST. add moves a search to the front,
 * trims the list to MOST and rewrites the whole file atomically.
 */
#include "data/SearchHistory.h"

#include "data/AtomicFile.h"
#include "data/WholeFile.h"

#include <algorithm>

const size_t SearchHistory::MOST;

namespace {

// A search fits on one line of the file.
std::string one_line(const std::string& text)
{
    std::string line = text;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    return line;
}

}

SearchHistory::SearchHistory(const std::string& path)
    : path(path)
{
}

void SearchHistory::load()
{
    searches.clear();
    std::string contents;
    // No one types ten searches longer than this.
    if (!util::read_whole_file(path, 64 * 1024, &contents))
        return;
    size_t begin = 0;
    while (begin < contents.size() && searches.size() < MOST) {
        size_t end = contents.find('\n', begin);
        if (end == std::string::npos)
            end = contents.size();
        const std::string line = one_line(contents.substr(begin, end - begin));
        // This passes the line feed; after a last line without one, begin becomes size() + 1,
        // which ends the loop.
        begin = end + 1;
        if (!line.empty() && std::find(searches.begin(), searches.end(), line) == searches.end())
            searches.push_back(line);
    }
}

bool SearchHistory::add(const std::string& text)
{
    const std::string line = one_line(text);
    // A search already held is moved to the front rather than repeated.
    std::vector<std::string>::iterator old = std::find(searches.begin(), searches.end(), line);
    if (old != searches.end())
        searches.erase(old);
    searches.insert(searches.begin(), line);
    if (searches.size() > MOST)
        searches.resize(MOST);
    std::string contents;
    for (size_t i = 0; i < searches.size(); i++)
        contents += searches[i] + "\n";
    return util::write_file_atomically(path, contents);
}
