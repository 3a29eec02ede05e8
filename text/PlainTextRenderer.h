#pragma once

#include "text/LineArena.h"
#include "text/TextRenderer.h"
#include <vector>

class LineInfo;
class Options;

// The renderer for plain text: word-wrapped lines stacked at the font's line height.
class PlainTextRenderer : public TextRenderer {
public:
    explicit PlainTextRenderer(Options* options);
    ~PlainTextRenderer() override;

    void reset() override;
    void add_line(std::string line, int encoding) override;
    void set_font(BitmapFont* font) override { this->font = font; }
    void set_viewport_width(int width) override { viewport_width = width; }
    void set_viewport_height(int height) override;
    void render(SDL_Surface* target) override;
    void next_line() override;
    void prev_line() override;
    void next_page() override;
    void prev_page() override;
    void go_to_line(unsigned long line) override;
    void go_to_percent(float percent) override;
    float get_percent() override;

    void scroll_by(int pixels);

    int get_position() const { return position; }
    int get_max_position() const { return max_position; }
    int get_lines_per_page() const { return lines_per_page; }
    int get_line_count() const { return line_count; }
    const LineInfo* get_line(int index) const;

private:
    // Lines are kept in runs of this many, each run a block of the arena.
    static const int LINES_PER_RUN = 4096;

    unsigned short* to_wide(const std::string& line, int encoding);
    void release_wide_buffer();
    LineInfo* line_at(int index) const;
    LineInfo* room_for_next_line();

    // The laid-out lines in runs: the list grows a run at a time and is never copied, where a list
    // of one pointer per line would cost eight bytes more a line and, as it grew, for a moment
    // twice its size.
    std::vector<LineInfo*> line_runs;
    int line_count { 0 };
    int viewport_width { 0 };
    int viewport_height { 0 };
    int lines_per_page { 0 };
    int position { 0 };
    int max_position { 0 };
    Options* options { nullptr };
    BitmapFont* font { nullptr };
    // Reused for every source line, so that converting a line costs no allocation.
    std::vector<unsigned short> wide;
    // Holds the runs of lines and the lines' characters.
    LineArena arena;
};
