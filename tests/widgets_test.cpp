/*
 * Checks the gui menu entries: plain entries with an icon, a title and a hint, fixed text lines,
 * gaps, check boxes and sliders. Each test gets a fresh 320 by 60 canvas filled with CANVAS and a
 * skin folder from the fixture. The tests compare heights, pixel colours and runs of ink against
 * the skin's known glyph and icon sizes. Translation holds one language for the whole process, so
 * tests that need hints first load one through load_language. Check boxes and sliders can also be
 * bound to an Options object, and then they read and write it in place.
 */
#include "core/Buttons.h"
#include "data/Options.h"
#include "data/Translation.h"
#include "graphics/Unicode.h"
#include "gui/BasicWidget.h"
#include "gui/CheckBoxWidget.h"
#include "gui/GuiSkin.h"
#include "gui/SeparatorWidget.h"
#include "gui/SliderWidget.h"
#include "gui/TextWidget.h"
#include "support/SkinFolder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace skin_fixture;
using fixture::Rgb;

namespace {

// Returns a new array from the UTF-8 decoder. The tests hand it to entries with ownership passed,
// so the entries free it.
unsigned short* wide(const char* text) { return util::utf8_to_unicode(text); }

// Makes a heap copy for entries that are given ownership of their text and free it themselves.
char* owned_copy(const char* text)
{
    char* copy = new char[std::strlen(text) + 1];
    std::strcpy(copy, text);
    return copy;
}

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Prints SDL_GetError so that a failed video start says why.
        ASSERT_TRUE(video.ok()) << SDL_GetError();
        canvas = fixture::make_canvas(320, 60, CANVAS);
        ASSERT_NE(canvas, nullptr);
    }
    void TearDown() override { SDL_FreeSurface(canvas); }

    // Writes a language file under the given name whose lines start with prefix, then makes that
    // language current. lang_line builds the same line to compare against.
    void load_language(const std::string& name, const std::string& prefix)
    {
        folder.write_language(name, prefix);
        Translation::set_lang(name);
    }
    void clear_canvas() { SDL_FillRect(canvas, nullptr, 0); }
    // Counts the pixels of colour c over the whole canvas.
    int count(Rgb c) { return fixture::count_color(canvas, 0, 0, canvas->w, canvas->h, c); }

    fixture::SdlVideo video;
    SkinFolder folder;
    SDL_Surface* canvas { nullptr };
};

TEST_F(WidgetTest, BasicWidgetHeights)
{
    struct Case {
        const char* title;
        const char* hint;
        int unselected;
        int selected;
    };
    // An entry is 2 pixels high, plus BIG_H when it has a title. The hint adds SMALL_H only while
    // the entry is selected.
    const Case cases[] = {
        { nullptr, nullptr, 2, 2 },
        { "A", nullptr, BIG_H + 2, BIG_H + 2 },
        { nullptr, "A", 2, 2 + SMALL_H },
        { "A", "A", BIG_H + 2, BIG_H + 2 + SMALL_H },
    };
    for (const Case& c : cases) {
        BasicWidget widget;
        if (c.title)
            widget.set_text1(wide(c.title), true);
        if (c.hint)
            widget.set_text2(wide(c.hint), true);
        EXPECT_EQ(widget.get_height(false), c.unselected) << (c.title ? "title " : "") << (c.hint ? "hint" : "");
        EXPECT_EQ(widget.get_height(true), c.selected) << (c.title ? "title " : "") << (c.hint ? "hint" : "");
        EXPECT_TRUE(widget.is_selectable());
        // A plain entry consumes no button, B included.
        EXPECT_FALSE(widget.on_button_down(BUTTON_B));
    }
}

TEST_F(WidgetTest, BasicWidgetDrawsIconTitleAndHintInTheirPlaces)
{
    const int x = 5;
    const int y = 7;
    const int w = 120;
    BasicWidget widget;
    widget.set_text1(wide("AB"), true);
    widget.set_text2(wide("ABC"), true);
    widget.set_icon(GuiSkin::get_icon_text(), false);

    EXPECT_EQ(widget.draw(canvas, x, y, w, true), BIG_H + 2 + SMALL_H);
    // The last row of the entry is the drawn height less one.
    const int bottom = y + BIG_H + 2 + SMALL_H - 1;
    // The selection box under everything, with cut corners.
    EXPECT_EQ(fixture::pixel_at(canvas, x, y), CANVAS);
    // The box's corner pixel keeps the canvas colour, while two pixels in along the top row it is
    // already selection.
    EXPECT_EQ(fixture::pixel_at(canvas, x + 2, y), SELECTION);
    EXPECT_EQ(fixture::pixel_at(canvas, x + w - 3, bottom), SELECTION);
    EXPECT_EQ(fixture::pixel_at(canvas, x + 2, bottom + 1), CANVAS);
    // The icon at x + 4 on the row top, the title 6 pixels right of the icon.
    EXPECT_EQ(fixture::pixel_at(canvas, x + 3, y + 1), SELECTION);
    EXPECT_EQ(fixture::pixel_at(canvas, x + 4, y + 1), ICON_TEXT);
    EXPECT_EQ(fixture::pixel_at(canvas, x + 4 + ICON_W - 1, y + ICON_H), ICON_TEXT);
    const int glyph_top = y + 2; // the glyphs' marker row is transparent
    EXPECT_EQ(fixture::pixel_at(canvas, x + 4 + ICON_W + 1, glyph_top), SELECTION);
    // Title ink starts at x + 4 + ICON_W + 2 and spans two glyphs on both its top and bottom ink
    // rows.
    EXPECT_EQ(run_length(canvas, x + 4 + ICON_W + 2, glyph_top, BIG_INK), 2 * BIG_GLYPH_W);
    EXPECT_EQ(run_length(canvas, x + 4 + ICON_W + 2, y + BIG_H, BIG_INK), 2 * BIG_GLYPH_W);
    // The hint right under the title row, at x + 4.
    const int hint_top = y + 1 + BIG_H;
    EXPECT_EQ(fixture::pixel_at(canvas, x + 4, hint_top), SELECTION);
    EXPECT_EQ(fixture::pixel_at(canvas, x + 3, hint_top + 1), SELECTION);
    EXPECT_EQ(run_length(canvas, x + 4, hint_top + 1, SMALL_INK), 3 * SMALL_GLYPH_W);
    // Only the hint uses SMALL_INK, so the whole canvas holds three small glyphs' worth of it.
    // That is SMALL_H - 1 rows each, because the marker row is transparent.
    EXPECT_EQ(count(SMALL_INK), 3 * SMALL_GLYPH_W * (SMALL_H - 1));

    // Unselected: no box and no hint.
    clear_canvas();
    EXPECT_EQ(widget.draw(canvas, x, y, w, false), BIG_H + 2);
    EXPECT_EQ(count(SELECTION), 0);
    EXPECT_EQ(count(SMALL_INK), 0);
    // The title ink is the same as when selected: two glyphs wide over BIG_H - 1 rows.
    EXPECT_EQ(count(BIG_INK), 2 * BIG_GLYPH_W * (BIG_H - 1));
    EXPECT_EQ(run_length(canvas, x + 4 + ICON_W + 2, glyph_top, BIG_INK), 2 * BIG_GLYPH_W);

    // Without an icon the title starts at x + 4; with an empty picture at x + 6.
    struct Case {
        Bitmap* icon;
        int title_x;
    };
    Bitmap empty;
    // A null icon puts the title at x + 4. An empty Bitmap still reserves the 2-pixel gap, so the
    // title moves to x + 6.
    for (const Case& c : { Case { nullptr, x + 4 }, Case { &empty, x + 6 } }) {
        widget.set_icon(c.icon, false);
        clear_canvas();
        widget.draw(canvas, x, y, w, false);
        EXPECT_EQ(fixture::pixel_at(canvas, c.title_x - 1, glyph_top), CANVAS);
        EXPECT_EQ(run_length(canvas, c.title_x, glyph_top, BIG_INK), 2 * BIG_GLYPH_W);
    }
    // Clears the pointer to the stack Bitmap, which is destroyed before the widget.
    widget.set_icon(nullptr, false);
}

TEST_F(WidgetTest, TextWidgetPlacesItsLine)
{
    struct Case {
        const char* text;
        bool centred;
        int x;
        int w;
        int ink_from;
    };
    // Centred lines centre on x + w / 2 = 160. Two glyphs start one glyph left of 160. Three
    // glyphs start half of 3 * BIG_GLYPH_W, rounded up, left of it. w = 301 gives the same centre
    // through integer division. Left-aligned ink starts at x + 4.
    const Case cases[] = {
        { "AB", true, 10, 300, 160 - BIG_GLYPH_W },
        { "ABC", true, 10, 300, 160 - (3 * BIG_GLYPH_W + 1) / 2 },
        { "ABC", true, 10, 301, 160 - (3 * BIG_GLYPH_W + 1) / 2 },
        { "AB", false, 10, 300, 14 },
        { "\xC3\x89t\xC3\xA9", false, 0, 100, 4 }, // UTF-8: three glyphs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Titles starting with A have one glyph per byte, while the accented title is three glyphs
        // in five bytes.
        const int chars = c.text[0] == 'A' ? static_cast<int>(std::strlen(c.text)) : 3;
        TextWidget widget(owned_copy(c.text), true, c.centred, true);
        EXPECT_EQ(widget.get_height(false), BIG_H + 2);
        EXPECT_EQ(widget.get_height(true), BIG_H + 2);
        clear_canvas();
        EXPECT_EQ(widget.draw(canvas, c.x, 20, c.w, false), BIG_H + 2);
        EXPECT_EQ(fixture::pixel_at(canvas, c.ink_from - 1, 22), CANVAS);
        EXPECT_EQ(run_length(canvas, c.ink_from, 22, BIG_INK), chars * BIG_GLYPH_W);
        EXPECT_EQ(fixture::pixel_at(canvas, c.ink_from, 21), CANVAS); // drawn at y + 1, not centred
        EXPECT_EQ(count(SELECTION), 0);
    }

    // Selected: a box as high as the entry; a text the entry does not own is left alone.
    char shared_text[] = "AB";
    // Built with all three flags false, the entry must not free shared_text, and it reports itself
    // as not selectable.
    TextWidget widget(shared_text, false, false, false);
    EXPECT_FALSE(widget.is_selectable());
    EXPECT_EQ(widget.get_text(), shared_text);
    clear_canvas();
    widget.draw(canvas, 0, 20, 50, true);
    // Column 2 lies inside the box's cut corners, so its count of SELECTION pixels equals the box
    // height.
    EXPECT_EQ(fixture::count_color(canvas, 2, 0, 1, 60, SELECTION), BIG_H + 2);
    EXPECT_EQ(fixture::pixel_at(canvas, 2, 20), SELECTION);
}

TEST_F(WidgetTest, SeparatorIsAGapOfFixedHeight)
{
    SeparatorWidget separator(9);
    EXPECT_EQ(separator.get_height(false), 9);
    EXPECT_EQ(separator.get_height(true), 9);
    EXPECT_FALSE(separator.is_selectable());
    EXPECT_FALSE(separator.on_button_down(BUTTON_B));
    EXPECT_EQ(separator.draw(canvas, 0, 5, 40, false), 9);
    // Unselected, the separator draws nothing: every pixel still has the canvas colour.
    EXPECT_EQ(count(CANVAS), 320 * 60);
    EXPECT_EQ(separator.draw(canvas, 0, 5, 40, true), 9);
    EXPECT_EQ(fixture::count_color(canvas, 2, 0, 1, 60, SELECTION), 9);
}

TEST_F(WidgetTest, CheckBoxHintsBeforeAnyLanguage)
{
    // Translation keeps one language for the process, so once an earlier test has loaded one, this
    // case can no longer be observed.
    if (std::strcmp(Translation::get(TR_LANGUAGE_NAME), "NO LANGUAGE LOADED") != 0)
        GTEST_SKIP() << "a language was loaded by an earlier test in this process";
    CheckBoxWidget off(wide("A"));
    CheckBoxWidget on(wide("A"));
    on.set_checked(true);
    // Both states show the same placeholder, because no hint text exists yet.
    EXPECT_EQ(narrow(off.get_text2()), "NO LANGUAGE LOADED");
    EXPECT_EQ(narrow(on.get_text2()), "NO LANGUAGE LOADED");
}

TEST_F(WidgetTest, CheckBoxTogglesOnBOnly)
{
    load_language("Test", "T");
    CheckBoxWidget box(wide("Justify"));
    EXPECT_FALSE(box.is_checked());
    EXPECT_EQ(box.get_icon(), GuiSkin::get_check_off());
    EXPECT_EQ(narrow(box.get_text2()), lang_line("T", TR_CHECKBOX_HINT_OFF));
    EXPECT_EQ(narrow(box.get_text1()), "Justify");

    // Walks every button code from BUTTON_UP to BUTTON_CLICK, which relies on the codes between
    // them being contiguous.
    for (int button = BUTTON_UP; button <= BUTTON_CLICK; button++) {
        if (button == BUTTON_B)
            continue;
        EXPECT_FALSE(box.on_button_down(button)) << "button " << button;
        EXPECT_FALSE(box.on_button_up(button)) << "button " << button;
    }
    EXPECT_FALSE(box.is_checked());

    EXPECT_TRUE(box.on_button_down(BUTTON_B));
    EXPECT_TRUE(box.is_checked());
    EXPECT_EQ(box.get_icon(), GuiSkin::get_check_on());
    EXPECT_EQ(narrow(box.get_text2()), lang_line("T", TR_CHECKBOX_HINT_ON));
    box.draw(canvas, 0, 0, 100, true);
    // When checked, the on picture is drawn where the icon goes, at x + 4 and y + 1, with the
    // seven-letter title after it.
    EXPECT_EQ(fixture::pixel_at(canvas, 4, 1), CHECK_ON);
    EXPECT_EQ(run_length(canvas, 4 + CHECK_W + 2, 2, BIG_INK), 7 * BIG_GLYPH_W);

    EXPECT_TRUE(box.on_button_down(BUTTON_B));
    EXPECT_FALSE(box.is_checked());
    EXPECT_EQ(box.get_icon(), GuiSkin::get_check_off());
}

TEST_F(WidgetTest, CheckBoxHintsFollowTheLanguage)
{
    // Two loads in a row: only the last language counts.
    load_language("Test", "T");
    load_language("Other", "O");
    CheckBoxWidget box(wide("A"));
    EXPECT_EQ(narrow(box.get_text2()), lang_line("O", TR_CHECKBOX_HINT_OFF));
    box.set_checked(true);
    EXPECT_EQ(narrow(box.get_text2()), lang_line("O", TR_CHECKBOX_HINT_ON));

    // A box rebuilt after a change shows the new language.
    load_language("Test", "T");
    // Setting the state again makes the box fetch its hint from the current language.
    box.set_checked(true);
    EXPECT_EQ(narrow(box.get_text2()), lang_line("T", TR_CHECKBOX_HINT_ON));

    // The shared hints can be freed at the end of a run and fetched again.
    CheckBoxWidget::release_lang();
    CheckBoxWidget::refresh_lang();
    box.set_checked(false);
    EXPECT_EQ(narrow(box.get_text2()), lang_line("T", TR_CHECKBOX_HINT_OFF));
}

TEST_F(WidgetTest, SliderStaysInItsRange)
{
    load_language("Test", "T");
    // Builds a slider titled Margin over 0 to 20, which starts at the minimum.
    SliderWidget slider("Margin", 0, 20);
    EXPECT_EQ(slider.get_value(), 0);
    EXPECT_EQ(narrow(slider.get_text1()), "Margin: 0");
    EXPECT_EQ(narrow(slider.get_text2()), lang_line("T", TR_SLIDER_HINT));

    struct Step {
        const char* what;
        int set_to; // applied with set_value first unless it is -100
        int button; // then pressed unless it is -1
        bool consumed;
        int value;
    };
    // A set_to of -100 means no set_value, and a button of -1 means no press. L and R step by one
    // and are consumed even at an end of the range, while out-of-range set_value calls are
    // clamped.
    const Step steps[] = {
        { "R raises", -100, BUTTON_R, true, 1 },
        { "L lowers", -100, BUTTON_L, true, 0 },
        { "L at the bottom", -100, BUTTON_L, true, 0 },
        { "R at the top", 20, BUTTON_R, true, 20 },
        { "above the range", 25, -1, false, 20 },
        { "below the range", -3, -1, false, 0 },
        { "inside", 7, -1, false, 7 },
        { "A is not for sliders", -100, BUTTON_A, false, 7 },
        { "B is not for sliders", -100, BUTTON_B, false, 7 },
        { "up moves the list", -100, BUTTON_UP, false, 7 },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.set_to != -100)
            slider.set_value(step.set_to);
        if (step.button != -1) {
            EXPECT_EQ(slider.on_button_down(step.button), step.consumed);
        }
        EXPECT_EQ(slider.get_value(), step.value);
        EXPECT_EQ(narrow(slider.get_text1()), "Margin: " + std::to_string(step.value));
    }
    // inc_value moves by the given amount: 7 + 5 = 12.
    slider.inc_value(5);
    EXPECT_EQ(slider.get_value(), 12);

    // A range upside down ends at its maximum.
    SliderWidget upside_down("X", 10, 5);
    EXPECT_EQ(upside_down.get_value(), 5);
    upside_down.set_value(0);
    EXPECT_EQ(upside_down.get_value(), 5);
}

// Bound to an option, a box and a slider change it the moment they are pressed and show what it
// holds whenever they are drawn; nothing is copied back and forth.
TEST_F(WidgetTest, BoundBoxAndSliderEditTheirOptionInPlace)
{
    load_language("Test", "T");
    Options options;
    // Bound to options, the widgets keep no copy of the value, so they see later changes to
    // options directly.
    CheckBoxWidget box(wide("Justify"), &options, OPTION_JUSTIFY);
    SliderWidget slider("Margin", &options, OPTION_MARGIN);
    EXPECT_FALSE(box.is_checked());
    EXPECT_EQ(narrow(slider.get_text1()), "Margin: 0");

    EXPECT_TRUE(box.on_button_down(BUTTON_B));
    EXPECT_TRUE(options.get_justify());
    EXPECT_EQ(box.get_icon(), GuiSkin::get_check_on());
    EXPECT_TRUE(slider.on_button_down(BUTTON_R));
    EXPECT_EQ(options.get_margin(), 1);
    EXPECT_EQ(narrow(slider.get_text1()), "Margin: 1");

    options.set_justify(false);
    options.set_margin(20);
    EXPECT_FALSE(box.is_checked());
    EXPECT_EQ(slider.get_value(), 20);
    // Drawing after an outside change shows the option's current state: the off picture and the
    // off hint.
    box.draw(canvas, 0, 0, 100, true);
    EXPECT_EQ(fixture::pixel_at(canvas, 4, 1), CHECK_OFF);
    EXPECT_EQ(narrow(box.get_text2()), lang_line("T", TR_CHECKBOX_HINT_OFF));
    slider.draw(canvas, 0, 0, 100, false);
    EXPECT_EQ(narrow(slider.get_text1()), "Margin: 20");
    // At the top of 0 to 20, R is still consumed, but the option stays at 20.
    EXPECT_TRUE(slider.on_button_down(BUTTON_R));
    EXPECT_EQ(options.get_margin(), 20);

    // A value outside the option's range shows as the nearer end and stays until the slider moves.
    options.set_margin(-15);
    slider.draw(canvas, 0, 0, 100, false);
    EXPECT_EQ(narrow(slider.get_text1()), "Margin: 0");
    EXPECT_EQ(options.get_margin(), -15);
    // The press starts from the clamped 0 rather than from -15, so the option becomes 1.
    EXPECT_TRUE(slider.on_button_down(BUTTON_R));
    EXPECT_EQ(options.get_margin(), 1);
}

TEST_F(WidgetTest, SliderTitleTooLongForItsBufferIsCut)
{
    struct Case {
        std::string label;
        std::string title;
    };
    const std::string a61(61, 'a');
    // Titles hold at most 63 bytes. 59 letters plus a colon, a blank and 20 fit exactly, while 60
    // letters lose the last digit. After a61, the two-byte e acute ends at byte 63 and is kept.
    // One more letter pushes it to bytes 63 and 64, so it is dropped, as is a three-byte euro sign
    // starting at byte 62. The expected titles write one byte per code.
    const Case cases[] = {
        { std::string(59, 'a'), std::string(59, 'a') + ": 20" }, // 63 bytes: fits exactly
        { std::string(60, 'a'), std::string(60, 'a') + ": 2" },
        { std::string(200, 'a'), std::string(63, 'a') },
        // A character that would be cut in two is left out whole.
        { a61 + "\xC3\xA9", a61 + "\xE9" },
        { a61 + "a\xC3\xA9", a61 + "a" },
        { a61 + "\xE2\x82\xAC", a61 },
    };
    for (const Case& c : cases) {
        SliderWidget slider(c.label, 0, 20);
        slider.set_value(20);
        EXPECT_EQ(narrow(slider.get_text1()), c.title) << c.label.size() << " bytes";
    }
}

TEST_F(WidgetTest, EntriesFreeWhatTheyOwnAndNothingElse)
{
    // Run under the sanitizer build: a leak, a double free or a free of a part that is not owned fails it.
    load_language("Test", "T");
    unsigned short kept_title[] = { 'A', 0 };
    {
        BasicWidget widget;
        widget.set_text1(wide("A"), true);
        widget.set_text1(wide("B"), true); // the first title is freed here
        widget.set_text2(wide("C"), true);
        // With false, the hint is not owned, so the stack array kept_title must never be freed.
        // The check after the block relies on it surviving.
        widget.set_text2(kept_title, false); // and the first hint here
        // This picture is handed over with ownership, so the widget frees it when the widget is
        // destroyed.
        Bitmap* picture = new Bitmap();
        picture->load_from_file("skins/Test/icon_folder.bmp");
        widget.set_icon(picture, true);
        widget.set_icon(picture, true); // handing back the same picture keeps it
        EXPECT_EQ(widget.get_icon()->w(), ICON_W);
        unsigned short* same = wide("D");
        // Passing in the pointer the entry already owns must not free it before it is stored.
        widget.set_text1(same, true);
        widget.set_text1(same, true);
        EXPECT_EQ(narrow(widget.get_text1()), "D");
    }
    EXPECT_EQ(kept_title[0], 'A');

    // Check boxes share their hints and use the skin's pictures: deleting one leaves both alone.
    auto* first = new CheckBoxWidget(wide("First"));
    auto* second = new CheckBoxWidget(wide("Second"));
    // Both boxes point at the same hint text, so deleting one must not free it.
    EXPECT_EQ(first->get_text2(), second->get_text2());
    delete first;
    EXPECT_EQ(narrow(second->get_text2()), lang_line("T", TR_CHECKBOX_HINT_OFF));
    // The check pictures belong to the skin and stay loaded after a box is deleted.
    EXPECT_TRUE(GuiSkin::get_check_off()->loaded());
    second->draw(canvas, 0, 0, 100, true);
    EXPECT_EQ(fixture::pixel_at(canvas, 4, 1), CHECK_OFF);
    delete second;

    auto* text = new TextWidget(owned_copy("owned"), true, false, true);
    delete text;
    auto* slider = new SliderWidget("S", 0, 3);
    slider->on_button_down(BUTTON_R);
    delete slider;
}

}
