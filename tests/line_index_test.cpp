// The packed line index gives back every line as it was added: lines of every shape (long ones,
// many bytes skipped before them, either encoding, every lead), across runs and blocks; finds the
// line that holds an offset; and unjustifies from any line.
#include "text/LineIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <random>
#include <vector>

namespace {

struct Line {
    uint32_t start;
    int lead;
    uint32_t end;
    bool utf8;
    bool justifiable;
};

// Mostly ordinary lines, with now and then one that the packing cannot hold.
std::vector<Line> lines_of_every_shape(int count)
{
    std::mt19937 random(7);
    std::vector<Line> lines;
    uint32_t at = 0;
    for (int k = 0; k < count; k++) {
        const int kind = static_cast<int>(random() % 20);
        const uint32_t skipped = kind == 0 ? 8 + random() % 5000 : random() % 8;
        const uint32_t length = kind == 1 ? 1023 + random() % 70000 : (kind == 2 ? 0 : random() % 1023);
        const bool utf8 = kind == 3 ? random() % 2 == 0 : (k / 1000) % 2 == 0;
        const Line line = { at + (k == 0 ? 0 : skipped), static_cast<int>(random() % 4), at + skipped + length, utf8,
            random() % 3 != 0 };
        lines.push_back(line);
        at = line.end;
    }
    return lines;
}

void expect_line(const LineEntry& entry, const Line& line, int k)
{
    EXPECT_EQ(entry.start(), line.start) << k;
    EXPECT_EQ(entry.end(), line.end) << k;
    EXPECT_EQ(entry.lead(), line.lead) << k;
    EXPECT_EQ(entry.utf8(), line.utf8) << k;
    EXPECT_EQ(entry.justifiable(), line.justifiable) << k;
}

}

TEST(LineIndexTest, GivesBackEveryLineAndFindsTheLineOfAnOffset)
{
    const std::vector<Line> lines = lines_of_every_shape(10000);
    LineIndex index;
    for (const Line& line : lines)
        index.push(line.start, line.lead, line.end, line.utf8, line.justifiable);
    ASSERT_EQ(index.count(), 10000);
    expect_line(index.last(), lines.back(), 9999);
    for (int k = 0; k < index.count(); k++)
        expect_line(index.at(k), lines[k], k);
    // Read a stretch at a time, from any line, up to the last.
    for (int first : { 0, 63, 64, 4095, 4100, 9990 }) {
        LineEntry stretch[100];
        const int count = index.entries(first, 100, stretch);
        ASSERT_EQ(count, std::min(100, 10000 - first));
        for (int k = 0; k < count; k++)
            expect_line(stretch[k], lines[first + k], first + k);
    }

    // The last line that starts at or before the offset (an empty line and the next start alike).
    auto line_holding = [&](uint32_t offset) {
        int k = 0;
        while (k + 1 < static_cast<int>(lines.size()) && lines[k + 1].start <= offset)
            k++;
        return k;
    };
    EXPECT_EQ(index.line_of(0), 0);
    for (int k = 1; k < index.count(); k += 37) {
        EXPECT_EQ(index.line_of(lines[k].start), line_holding(lines[k].start)) << k;
        EXPECT_EQ(index.line_of(lines[k].start - 1), line_holding(lines[k].start - 1)) << k;
    }
    EXPECT_EQ(index.line_of(0xFFFFFFF0u & LineEntry::OFFSET_MASK), 9999);

    index.unjustify_from(9000);
    for (int k = 8990; k < index.count(); k++)
        EXPECT_EQ(index.at(k).justifiable(), k < 9000 && lines[k].justifiable) << k;
    EXPECT_FALSE(index.last().justifiable());

    index.clear();
    EXPECT_EQ(index.count(), 0);
    index.push(5, 1, 9, true, true);
    expect_line(index.at(0), { 5, 1, 9, true, true }, 0);
}
