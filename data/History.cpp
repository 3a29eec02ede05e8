#include "data/History.h"

#include "data/AtomicFile.h"

#include <algorithm>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <locale>
#include <locale.h>
#include <sstream>

namespace {

const char* const HISTORY_FILE = "history.dat";
const int HISTORY_KEPT = 5;

// Percentages are written and read with a full stop as the decimal mark, whatever locale the
// user runs with, so the file reads back the same everywhere.
locale_t c_numeric_locale()
{
    static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

// Converts the number at the start of `text` as atof does: leading blanks allowed, the longest
// valid prefix of a decimal or exponent number ("nan" and "inf" included), 0 when there is none.
float parse_percent(const std::string& text)
{
    locale_t locale = c_numeric_locale();
    double value = locale ? strtod_l(text.c_str(), NULL, locale) : std::strtod(text.c_str(), NULL);
    // Values beyond the range of float become infinite, as the hardware would round them,
    // instead of an undefined conversion.
    if (value > FLT_MAX)
        return HUGE_VALF;
    if (value < -FLT_MAX)
        return -HUGE_VALF;
    return static_cast<float>(value);
}

// Six significant digits, no trailing zeros, exponent form for very small and very large values.
std::string format_percent(float percent)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << percent;
    return out.str();
}

}

void History::load()
{
    items.clear();
    std::ifstream file(HISTORY_FILE, std::ios::binary);
    if (!file)
        return;

    std::string line;
    while (std::getline(file, line)) {
        if (line.empty())
            continue;
        size_t blank = line.find(' ');
        HistoryItem item;
        if (blank == std::string::npos) {
            item.percent = parse_percent(line);
            item.filename = line;
        } else {
            item.percent = parse_percent(line.substr(0, blank));
            item.filename = line.substr(blank + 1);
        }
        items.push_back(item);
    }
}

bool History::add(const std::string& filename, float percent)
{
    int found = -1;
    for (int i = 0; i < get_item_count(); i++) {
        if (items[i].filename == filename)
            found = i;
    }
    items.push_back(HistoryItem(filename, percent));
    if (found >= 0)
        items.erase(items.begin() + found);

    std::string contents;
    int first = std::max(get_item_count() - HISTORY_KEPT, 0);
    for (int i = first; i < get_item_count(); i++)
        contents += format_percent(items[i].percent) + " " + items[i].filename + "\n";
    const bool written = util::write_file_atomically(HISTORY_FILE, contents);

    // Reading the file back leaves exactly what it holds: five entries at most, the percentages
    // at the file's precision, and after a failed write the entries the file still has.
    load();
    return written;
}
