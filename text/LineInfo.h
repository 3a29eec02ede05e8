#pragma once

#include "text/CharInfo.h"
#include <SDL.h>

class BitmapFont;

// One line of the document on screen: the characters that fit the page width, with positions.
class LineInfo {
public:
    LineInfo();
    ~LineInfo();

    int process_text(unsigned short* text, int first);
    void set_text(unsigned short* text, int start, int end, bool justifiable);
    // Makes the line show `count` characters that the caller holds, their codes filled in, rather
    // than an array of its own; their positions are computed here. The storage must outlive its use.
    void show(CharInfo* storage, int count, bool justifiable);
    void format();
    void render(SDL_Surface* target, int x, int y);

    int get_count() const { return count; }
    unsigned short get_char(int index) const { return chars[index].ch; }
    int get_x(int index) const { return chars[index].x; }
    bool is_justifiable() const { return justifiable; }
    bool is_formatted() const { return formatted; }

    static void set_max_width(int width) { max_width = width; }
    static void set_font(BitmapFont* f) { font = f; }
    static void set_justify(bool j) { justify = j; }
    static void set_space_char(unsigned short c) { space_char = c; }
    // Whether a line that begins at a break drops the spaces after the one the break took.
    static void set_trim_starts(bool t) { trim_starts = t; }
    // The width of every code in `font`, or widths of 0 without a (loaded) font.
    static const unsigned short* widths_of(const BitmapFont* font);

private:
    LineInfo(const LineInfo&);
    LineInfo& operator=(const LineInfo&);

    // Where the next line begins (-1 at the end of the text), with this line's end and kind.
    static int find_break(const unsigned short* text, int first, int* end, bool* justifiable);

    bool justifiable;
    bool formatted;
    // Whether `chars` is this line's own array, freed with the line.
    bool owned;
    int count;
    CharInfo* chars;

    static int max_width;
    static BitmapFont* font;
    static bool justify;
    static unsigned short space_char;
    static bool trim_starts;
};
