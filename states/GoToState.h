#pragma once

#include "core/AppState.h"
#include "states/PercentChoice.h"

#include <string>

// Picks a place in the book by per cent, over the page: Left and Right move by 1 %, L and R by 10 %,
// and the first words of the line at that place show as the choice moves. It starts exactly where the
// reader is, showing the top line; B goes to the place chosen, or stays where the reader is when the
// choice was not moved. X goes back to the reader's menu. Going there is immediate: the book is
// already laid out.
class GoToState : public AppState {
public:
    GoToState();

    void on_button_down(int button);
    void think(bool first_pass);
    Uint32 rest_limit() const;
    void on_quit();
    void redraw();

    int get_choice() const { return choice.get(); }
    // The first words of the line at the chosen place, as shown.
    const std::string& get_words() const { return words; }

    // Where the parts of the chooser are drawn.
    static const int PERCENT_Y = 70;
    static const int WORDS_Y = 110;
    static const int TRACK_X = 44;
    static const int TRACK_Y = 150;
    static const int TRACK_WIDTH = 232;
    static const int TRACK_HEIGHT = 6;

private:
    void follow_choice();

    PercentChoice choice;
    // Where the reader is, in hundredths of a per cent: the choice before it moved.
    int start;
    std::string words;
};
