#pragma once

#include <string>
#include <vector>

// One remembered document and how far it was read.
struct HistoryItem {
    std::string filename;
    float percent { 0 };
};

// The last five documents read, oldest first, kept in history.dat.
class History {
public:
    History() = default;

    void load();
    void add(const std::string& filename, float percent);
    int get_item_count() const { return static_cast<int>(items.size()); }
    std::string get_item_filename(int index) const { return items[index].filename; }
    float get_item_percent(int index) const { return items[index].percent; }

private:
    std::vector<HistoryItem> items;
};
