#pragma once

#include <string>
#include <vector>

// One remembered document and how far it was read.
struct HistoryItem {
    HistoryItem() : percent(0) { }
    HistoryItem(const std::string& filename, float percent) : filename(filename), percent(percent) { }

    std::string filename;
    float percent;
};

// The last five documents read, oldest first, kept in history.dat.
class History {
public:
    void load();
    // Records the document as the newest and rewrites history.dat; false when it could not be
    // written, the entries then being what the file still holds.
    bool add(const std::string& filename, float percent);
    int get_item_count() const { return static_cast<int>(items.size()); }
    std::string get_item_filename(int index) const { return items[index].filename; }
    float get_item_percent(int index) const { return items[index].percent; }

private:
    std::vector<HistoryItem> items;
};
