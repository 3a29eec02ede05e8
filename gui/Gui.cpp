/*
 * Implements a vertical list that owns its entries, keeps one selected index (-1 for none) and
 * draws inside a clipping rectangle. The first selectable entry added becomes selected. Every
 * button goes first to the selected entry; if that entry does not claim it, up and down move to
 * the nearest selectable entry. Drawing walks the entries twice. The first pass finds the total
 * height and the selected entry's top. The second draws only what falls inside the rectangle,
 * scrolled so the selection stays near the top, with arrows when there is more above or below.
 */
#include "gui/Gui.h"

#include "core/Buttons.h"
#include "gui/GuiSkin.h"
#include "gui/Widget.h"

namespace {
// The selected entry is held this far below the list's top edge while the list scrolls.
const int SELECTED_TOP_MARGIN = 60;
}

Gui::Gui(int x, int y, int w, int h)
    : selected(-1)
    , x(x)
    , y(y)
    , w(w)
    , h(h)
{
}

Gui::~Gui() { clear(); }

void Gui::add_widget(Widget* widget)
{
    widgets.push_back(widget);
    if (selected == -1 && widget->is_selectable())
        selected = static_cast<int>(widgets.size()) - 1;
}

void Gui::clear()
{
    // Entries are deleted here, so pointers got from get_widget or get_selected_widget must not be
    // kept past clear.
    for (size_t k = 0; k < widgets.size(); k++)
        delete widgets[k];
    widgets.clear();
    selected = -1;
}

void Gui::draw(SDL_Surface* surface)
{
    SDL_Rect area;
    area.x = static_cast<Sint16>(x);
    area.y = static_cast<Sint16>(y);
    area.w = static_cast<Uint16>(w);
    area.h = static_cast<Uint16>(h);
    SDL_SetClipRect(surface, &area);

    const int count = static_cast<int>(widgets.size());
    int total_height = 0;
    int selected_top = -1;
    for (int k = 0; k < count; k++) {
        if (k == selected)
            selected_top = total_height;
        // Heights depend on selection, so the selected entry is measured in its taller selected
        // form.
        total_height += widgets[k]->get_height(k == selected);
    }

    int content_width = w;
    int offset = 0;
    if (total_height > h) {
        Bitmap* arrow_up = GuiSkin::get_arrow_up();
        // Scrolling reserves a column as wide as the up arrow, plus 2 pixels, at the right edge
        // for both arrows.
        content_width = w - arrow_up->w() - 2;
        if (selected_top > SELECTED_TOP_MARGIN)
            offset = selected_top - SELECTED_TOP_MARGIN;
        const int max_offset = total_height - h;
        // Example: h 200, total 500 and selected_top 300 give offset 240, within the maximum of
        // 300. With selected_top 470 the offset would be 410, capped at 300 so the last entry ends
        // at the bottom edge.
        if (offset > max_offset)
            offset = max_offset;
        const int arrow_x = x + w - arrow_up->w();
        if (offset > 0)
            arrow_up->draw(surface, arrow_x, y);
        if (offset < max_offset) {
            Bitmap* arrow_down = GuiSkin::get_arrow_down();
            arrow_down->draw(surface, arrow_x, y + h - arrow_down->h());
        }
    }

    // Entries wholly above or below the list's rectangle would be clipped away entirely; they are
    // skipped, which also keeps far-down positions of long lists out of SDL's 16-bit coordinates.
    int top = y - offset;
    // Stops at the first entry starting at or below the bottom edge.
    for (int k = 0; k < count && top < y + h; k++) {
        const bool is_selected = k == selected;
        const int height = widgets[k]->get_height(is_selected);
        if (top + height >= y)
            widgets[k]->draw(surface, x, top, content_width, is_selected);
        top += height;
    }

    // Resets clipping to the whole surface, so later drawing is not confined to the list.
    SDL_SetClipRect(surface, NULL);
}

void Gui::on_button_down(int button)
{
    if (selected == -1)
        return;
    // An entry that claims the button stops navigation.
    if (widgets[selected]->on_button_down(button))
        return;
    const int count = static_cast<int>(widgets.size());
    if (button == BUTTON_DOWN) {
        // When no selectable entry lies further down, the selection stays where it is.
        for (int k = selected + 1; k < count; k++) {
            if (widgets[k]->is_selectable()) {
                selected = k;
                return;
            }
        }
    } else if (button == BUTTON_UP) {
        for (int k = selected - 1; k >= 0; k--) {
            if (widgets[k]->is_selectable()) {
                selected = k;
                return;
            }
        }
    }
}

void Gui::on_button_up(int button)
{
    if (selected != -1)
        widgets[selected]->on_button_up(button);
}

Widget* Gui::get_selected_widget() const
{
    if (selected < 0 || selected >= static_cast<int>(widgets.size()))
        return NULL;
    return widgets[selected];
}

void Gui::set_selected(int index)
{
    // Out-of-range indexes are ignored; an index in range is taken even if that entry is not
    // selectable.
    if (index >= 0 && index < static_cast<int>(widgets.size()))
        selected = index;
}
