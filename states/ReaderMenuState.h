#pragma once

#include "states/ReaderListScreen.h"
#include "states/ReaderMenuEntries.h"

#include <string>
#include <vector>

// The reader's menu, opened with SELECT over the page: going to a place, chapters, bookmarks, the
// book's encoding and the type size. START or X goes back to the book where it was.
class ReaderMenuState : public ReaderListScreen {
public:
    ReaderMenuState();

    void on_button_down(int button);
    void refresh();

    // The action of each entry shown, top to bottom.
    const std::vector<ReaderAction>& get_actions() const { return actions; }

private:
    bool can_act(ReaderAction action) const;
    bool is_on(ReaderAction action) const;
    // The text of an entry, which owns it.
    std::string text_of(const ReaderMenuEntry& entry) const;
    void act(ReaderAction action);
    // Uses the next type size of the font's family and lays the book out in it.
    void change_type(bool larger);

    std::vector<ReaderAction> actions;
    // The fonts' sizes as found on this visit.
    std::string smaller_font;
    std::string larger_font;
};
