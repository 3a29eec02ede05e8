/*
 * Exercises Gui, a scrolling list of Widget entries drawn inside a rectangle with up and down
 * arrows from the skin. BlockEntry fills its whole row with a colour that names its index and
 * selection state, so one pixel column of the canvas shows which entry Gui placed on each row.
 * Each test builds a Gui on the fixture's canvas and adds heap entries, which Gui deletes on clear
 * and on destruction. The tests then check layout, scrolling, the selection after buttons, and
 * that nothing lands outside the list's rectangle.
 */
#include "gui/Gui.h"

#include "core/Buttons.h"
#include "gui/Widget.h"
#include "support/SkinFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace skin_fixture;
using fixture::Rgb;

namespace {

// An entry of fixed heights that paints its whole rectangle in its own colour, and in a second
// colour while selected, so a column of the canvas shows which entry lies where.
class BlockEntry : public Widget {
public:
    BlockEntry(int height, int selected_height, bool selectable, Rgb color, Rgb selected_color)
        : height(height)
        , selected_height(selected_height)
        , selectable(selectable)
        , color(color)
        , selected_color(selected_color)
    {
    }
    // The flag lets a test see the moment Gui deletes this entry.
    ~BlockEntry() override
    {
        if (deleted)
            *deleted = true;
    }

    // Gui lays entries out by asking each one's height for its current selection state, so a
    // selected entry pushes the ones below it down.
    int get_height(bool selected) override { return selected ? selected_height : height; }
    int draw(SDL_Surface* surface, int x, int y, int w, bool selected) override
    {
        // The rectangle goes to SDL as it is, 16-bit fields and all.
        SDL_Rect r;
        // These casts truncate to the 16-bit SDL_Rect fields, so an entry drawn at y = 65536 + 2
        // would wrap onto the canvas. EntriesFarBelowTheListNeverShowInIt relies on this to catch
        // Gui drawing such entries.
        r.x = static_cast<Sint16>(x);
        r.y = static_cast<Sint16>(y);
        r.w = static_cast<Uint16>(w);
        r.h = static_cast<Uint16>(get_height(selected));
        Rgb c = selected ? selected_color : color;
        SDL_FillRect(surface, &r, SDL_MapRGB(surface->format, c.r, c.g, c.b));
        return r.h;
    }
    // Returns true only for the button set in consumed, which lets a test make this entry swallow
    // a button so that Gui does not act on it.
    bool on_button_down(int button) override
    {
        last_button = button;
        return button == consumed;
    }
    bool on_button_up(int button) override
    {
        last_release = button;
        return false;
    }
    bool is_selectable() override { return selectable; }

    int height;
    int selected_height;
    bool selectable;
    Rgb color;
    Rgb selected_color;
    // -1 stands for no button, both as the button to consume and as "nothing received yet".
    int consumed { -1 };
    int last_button { -1 };
    int last_release { -1 };
    bool* deleted { nullptr };
};

// Entry k's red is 20 + 20k, so k = 0 to 6 give the distinct reds 20 to 140. The selected colour
// keeps the red but changes green and blue, so a pixel shows both the index and the selection.
Rgb entry_color(int k) { return Rgb { static_cast<Uint8>(20 + 20 * k), 100, 50 }; }
Rgb selected_entry_color(int k) { return Rgb { static_cast<Uint8>(20 + 20 * k), 200, 200 }; }

BlockEntry* block(int k, bool selectable = true, int height = 20, int selected_height = 40)
{
    // The caller passes the pointer to add_widget, after which Gui owns it.
    return new BlockEntry(height, selected_height, selectable, entry_color(k), selected_entry_color(k));
}

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video.ok()) << SDL_GetError();
        canvas = fixture::make_canvas(CANVAS_W, CANVAS_H, CANVAS);
        ASSERT_NE(canvas, nullptr);
    }
    void TearDown() override { SDL_FreeSurface(canvas); }

    static constexpr int CANVAS_W = 160;
    static constexpr int CANVAS_H = 200;
    // The list's rectangle on the canvas.
    static constexpr int X = 10;
    static constexpr int Y = 30;
    static constexpr int W = 100;
    static constexpr int H = 120;

    fixture::SdlVideo video;
    SkinFolder folder;
    SDL_Surface* canvas { nullptr };
};

TEST_F(GuiTest, ScrollTable)
{
    // Ten entries of 20 pixels, 40 while selected, in a list 120 high: 220 in all, largest offset 100.
    struct Case {
        int selected;
        int offset;
        bool up_arrow;
        bool down_arrow;
        // The table follows one rule: the offset is the selected entry's top minus 60, kept within
        // 0 to 100. For entry 5, the top is 100 and the offset is 40, so the entry is drawn at 60.
        // For entry 9, the top is 180 but the offset stops at 100, so it is drawn at 80.
        int selected_drawn_at; // relative to the list's top
    };
    const Case cases[] = {
        { 0, 0, false, true, 0 },
        { 1, 0, false, true, 20 },
        { 3, 0, false, true, 60 },
        { 4, 20, true, true, 60 },
        { 5, 40, true, true, 60 },
        { 7, 80, true, true, 60 },
        { 8, 100, true, false, 60 },
        { 9, 100, true, false, 80 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.selected) + " selected");
        Gui gui(X, Y, W, H);
        for (int k = 0; k < 10; k++)
            gui.add_widget(block(k));
        gui.set_selected(c.selected);
        SDL_FillRect(canvas, nullptr, 0);
        gui.draw(canvas);

        // Which entry covers each row of the list, given the offset.
        int content_x = X + 1;
        // Walks the entries from -offset, adding each one's height until the row falls inside
        // entry k. That gives the colour expected on that row.
        for (int row = 0; row < H; row++) {
            int top = -c.offset;
            int k = 0;
            for (; k < 10; k++) {
                int height = k == c.selected ? 40 : 20;
                if (row < top + height)
                    break;
                top += height;
            }
            Rgb expected = k == c.selected ? selected_entry_color(k) : entry_color(k);
            ASSERT_EQ(fixture::pixel_at(canvas, content_x, Y + row), expected) << "row " << row;
        }
        // The selected entry's first and last rows.
        EXPECT_NE(fixture::pixel_at(canvas, content_x, Y + c.selected_drawn_at - 1), selected_entry_color(c.selected));
        EXPECT_EQ(fixture::pixel_at(canvas, content_x, Y + c.selected_drawn_at), selected_entry_color(c.selected));
        EXPECT_EQ(fixture::pixel_at(canvas, content_x, Y + c.selected_drawn_at + 39), selected_entry_color(c.selected));

        // The arrows share the up arrow's column; entries stop 2 pixels left of it.
        const int arrow_x = X + W - ARROW_W;
        EXPECT_EQ(fixture::pixel_at(canvas, arrow_x, Y) == ARROW_UP, c.up_arrow);
        EXPECT_EQ(fixture::pixel_at(canvas, arrow_x + ARROW_W - 1, Y + ARROW_H - 1) == ARROW_UP, c.up_arrow);
        EXPECT_EQ(fixture::pixel_at(canvas, arrow_x, Y + H - ARROW_H) == ARROW_DOWN, c.down_arrow);
        EXPECT_EQ(fixture::pixel_at(canvas, arrow_x + ARROW_W - 1, Y + H - 1) == ARROW_DOWN, c.down_arrow);
        // At mid-height, the entry's colour runs W - ARROW_W - 2 pixels from X, even in the cases
        // without an up arrow, so the arrows' column is kept free whenever the list scrolls.
        EXPECT_EQ(run_length(canvas, X, Y + H / 2, fixture::pixel_at(canvas, X, Y + H / 2)),
            W - ARROW_W - 2);
        EXPECT_EQ(fixture::count_color(canvas, arrow_x - 2, Y + ARROW_H, ARROW_W + 2, H - 2 * ARROW_H, CANVAS),
            (ARROW_W + 2) * (H - 2 * ARROW_H));

        // Nothing outside the list's rectangle, and the clip rectangle is whole again.
        EXPECT_EQ(fixture::count_color(canvas, 0, Y - 1, CANVAS_W, 1, CANVAS), CANVAS_W);
        EXPECT_EQ(fixture::count_color(canvas, 0, Y + H, CANVAS_W, 1, CANVAS), CANVAS_W);
        EXPECT_EQ(fixture::count_color(canvas, X - 1, Y, 1, H, CANVAS), H);
        EXPECT_EQ(fixture::count_color(canvas, X + W, Y, 1, H, CANVAS), H);
        // Gui sets a clip rectangle while drawing and must restore the whole canvas afterwards, or
        // later drawing on this surface would be cut off.
        EXPECT_EQ(canvas->clip_rect.w, CANVAS_W);
        EXPECT_EQ(canvas->clip_rect.h, CANVAS_H);
    }
}

TEST_F(GuiTest, ListThatFitsDoesNotScroll)
{
    // Five entries of 20 and the selected one of 40: exactly 120.
    Gui gui(X, Y, W, H);
    for (int k = 0; k < 5; k++)
        gui.add_widget(block(k));
    gui.set_selected(4);
    gui.draw(canvas);
    // 4 × 20 + 40 = 120 = H. With no scrolling, no arrow column is reserved, and the entries reach
    // X + W - 1.
    EXPECT_EQ(fixture::pixel_at(canvas, X, Y), entry_color(0));
    EXPECT_EQ(fixture::pixel_at(canvas, X + W - 1, Y), entry_color(0));
    EXPECT_EQ(fixture::pixel_at(canvas, X + W - 1, Y + H - 1), selected_entry_color(4));
    EXPECT_EQ(fixture::count_color(canvas, X, Y, W, H, ARROW_UP), 0);
    EXPECT_EQ(fixture::count_color(canvas, X, Y, W, H, ARROW_DOWN), 0);
}

TEST_F(GuiTest, ListWithoutSelectableEntries)
{
    Gui gui(X, Y, W, H);
    std::vector<BlockEntry*> entries;
    for (int k = 0; k < 8; k++) {
        entries.push_back(block(k, false));
        gui.add_widget(entries.back());
    }
    // No entry can be selected, so the selection stays -1 and no button reaches any entry.
    EXPECT_EQ(gui.get_selected(), -1);
    EXPECT_EQ(gui.get_selected_widget(), nullptr);
    for (int button : { BUTTON_DOWN, BUTTON_UP, BUTTON_B })
        gui.on_button_down(button);
    gui.on_button_up(BUTTON_B);
    EXPECT_EQ(gui.get_selected(), -1);
    for (BlockEntry* entry : entries) {
        EXPECT_EQ(entry->last_button, -1);
        EXPECT_EQ(entry->last_release, -1);
    }

    // 160 pixels in a list of 120: drawn from the top, with the down arrow only.
    gui.draw(canvas);
    EXPECT_EQ(fixture::pixel_at(canvas, X, Y), entry_color(0));
    // Eight entries of 20 make 160. Row 119 lies in 100 to 119, which is entry 5's.
    EXPECT_EQ(fixture::pixel_at(canvas, X, Y + H - 1), entry_color(5));
    EXPECT_EQ(fixture::pixel_at(canvas, X + W - ARROW_W, Y + H - 1), ARROW_DOWN);
    EXPECT_EQ(fixture::count_color(canvas, X, Y, W, H, ARROW_UP), 0);
}

TEST_F(GuiTest, SelectionMovesBetweenSelectableEntriesOnly)
{
    // A title and a separator stand in front; entry 5 is not selectable either.
    Gui gui(X, Y, W, H);
    const bool selectable[] = { false, false, true, true, false, false, true };
    for (int k = 0; k < 7; k++) {
        gui.add_widget(block(k, selectable[k]));
        if (k < 2) {
            EXPECT_EQ(gui.get_selected(), -1);
        }
    }
    // The first selectable entry added becomes the selection on its own; entries 0 and 1 are
    // passed over.
    ASSERT_EQ(gui.get_selected(), 2);

    struct Step {
        int button;
        int selected_after;
    };
    // DOWN from 3 skips the unselectable 4 and 5 and lands on 6. DOWN at 6 and UP at 2 stay where
    // they are, because no selectable entry lies beyond. LEFT does not move the selection.
    const Step steps[] = {
        { BUTTON_UP, 2 },
        { BUTTON_DOWN, 3 },
        { BUTTON_DOWN, 6 },
        { BUTTON_DOWN, 6 },
        { BUTTON_LEFT, 6 },
        { BUTTON_UP, 3 },
        { BUTTON_UP, 2 },
        { BUTTON_UP, 2 },
    };
    for (const Step& step : steps) {
        const int before = gui.get_selected();
        gui.on_button_down(step.button);
        EXPECT_EQ(gui.get_selected(), step.selected_after) << "button " << step.button << " from " << before;
        // The button goes to the entry selected before it, whether or not the selection then
        // moves.
        EXPECT_EQ(static_cast<BlockEntry*>(gui.get_widget(before))->last_button, step.button);
    }
    EXPECT_EQ(gui.get_selected_widget(), gui.get_widget(2));
}

TEST_F(GuiTest, ButtonsGoToTheSelectedEntryFirst)
{
    Gui gui(X, Y, W, H);
    BlockEntry* first = block(0);
    BlockEntry* second = block(1);
    gui.add_widget(first);
    gui.add_widget(second);
    first->consumed = BUTTON_DOWN;
    // The selected entry consumes DOWN, so Gui does not move the selection.
    gui.on_button_down(BUTTON_DOWN);
    EXPECT_EQ(gui.get_selected(), 0);
    first->consumed = -1;
    gui.on_button_down(BUTTON_DOWN);
    EXPECT_EQ(gui.get_selected(), 1);
    // A release goes only to the selected entry, which is now the second.
    gui.on_button_up(BUTTON_X);
    EXPECT_EQ(second->last_release, BUTTON_X);
    EXPECT_EQ(first->last_release, -1);
}

TEST_F(GuiTest, SetSelectedTakesValidIndexesOnly)
{
    Gui gui(X, Y, W, H);
    gui.add_widget(block(0));
    gui.add_widget(block(1, false));
    gui.add_widget(block(2));
    struct Case {
        int index;
        int selected_after;
    };
    // Indexes outside 0 to 2 leave the selection unchanged. Index 1 is accepted although its entry
    // is not selectable, so set_selected checks only the range.
    const Case cases[] = { { 2, 2 }, { -1, 2 }, { 3, 2 }, { 1, 1 }, { 100, 1 }, { 0, 0 } };
    for (const Case& c : cases) {
        gui.set_selected(c.index);
        EXPECT_EQ(gui.get_selected(), c.selected_after) << "index " << c.index;
    }
}

TEST_F(GuiTest, ClearDeletesTheEntriesAndStartsAgain)
{
    bool deleted[3] = { false, false, false };
    {
        Gui gui(X, Y, W, H);
        for (int k = 0; k < 3; k++) {
            BlockEntry* entry = block(k);
            entry->deleted = &deleted[k];
            gui.add_widget(entry);
        }
        gui.set_selected(2);
        // clear deletes every entry and resets the selection to -1.
        gui.clear();
        EXPECT_TRUE(deleted[0] && deleted[1] && deleted[2]);
        EXPECT_EQ(gui.get_widget_count(), 0);
        EXPECT_EQ(gui.get_selected(), -1);
        EXPECT_EQ(gui.get_selected_widget(), nullptr);

        // An empty list draws nothing.
        gui.draw(canvas);
        EXPECT_EQ(fixture::count_color(canvas, 0, 0, CANVAS_W, CANVAS_H, CANVAS), CANVAS_W * CANVAS_H);

        gui.add_widget(block(5));
        // After clear, the first selectable entry added is selected again.
        EXPECT_EQ(gui.get_selected(), 0);
        deleted[0] = false;
        BlockEntry* last = block(6);
        // The reused flag shows that entries still in the list are deleted when the Gui goes out
        // of scope.
        last->deleted = &deleted[0];
        gui.add_widget(last);
    }
    EXPECT_TRUE(deleted[0]);
}

TEST_F(GuiTest, EntriesFarBelowTheListNeverShowInIt)
{
    // 4000 entries: the later ones lie further down than a 16-bit coordinate reaches.
    const Rgb far { 250, 250, 250 };
    Gui gui(X, Y, W, H);
    // Entry 0 is selected at 40 pixels and the rest are 20, so entry k ≥ 1 starts at 20k + 20. The
    // last ones lie near 80000, past any 16-bit coordinate. From k = 6 on they get the colour far,
    // which must never appear on the canvas.
    for (int k = 0; k < 4000; k++) {
        BlockEntry* entry = block(k % 6);
        if (k >= 6)
            entry->color = far;
        gui.add_widget(entry);
    }
    gui.draw(canvas);
    EXPECT_EQ(fixture::count_color(canvas, 0, 0, CANVAS_W, CANVAS_H, far), 0);
    // Entry 0, selected by default as the first selectable entry, is 40 high, so entry 1 starts at
    // Y + 40.
    EXPECT_EQ(fixture::pixel_at(canvas, X, Y), selected_entry_color(0));
    EXPECT_EQ(fixture::pixel_at(canvas, X, Y + 40), entry_color(1));
}

}
