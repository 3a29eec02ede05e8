#pragma once

class BitmapFont;

// What a layout is made with, taken from the options and the page when it starts: the font that
// measures, the width of the column, the margin around it, and whether lines are justified and
// paragraphs indented.
struct LayoutStyle {
    BitmapFont* font;
    int width;
    int margin;
    bool justify;
    bool indent;
    bool trim_starts;
};
