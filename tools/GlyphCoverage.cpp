#include "tools/GlyphCoverage.h"

#include <algorithm>

namespace {
const SDL_Color WHITE { 255, 255, 255, 0 };
}

GlyphCoverage::GlyphCoverage(TTF_Font* font, wchar_t c)
{
    Uint16 text[2] = { static_cast<Uint16>(c), 0 };
    take(TTF_RenderUNICODE_Blended(font, text, WHITE));
}

GlyphCoverage::GlyphCoverage(TTF_Font* font, const char* utf8)
{
    take(TTF_RenderUTF8_Blended(font, utf8, WHITE));
}

void GlyphCoverage::take(SDL_Surface* rendered)
{
    if (!rendered)
        return;
    w = rendered->w;
    h = rendered->h;
    amounts.assign(static_cast<size_t>(w) * h, 0.0f);
    SDL_LockSurface(rendered);
    for (int y = 0; y < h; y++) {
        const Uint32* line
            = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rendered->pixels) + y * rendered->pitch);
        for (int x = 0; x < w; x++) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(line[x], rendered->format, &r, &g, &b, &a);
            cell(x, y) = a / 255.0f;
        }
    }
    SDL_UnlockSurface(rendered);
    SDL_FreeSurface(rendered);
}

bool GlyphCoverage::row_has_ink(int y, int from_x, int to_x) const
{
    for (int x = from_x; x <= to_x; x++) {
        if (at(x, y) > 0.0f)
            return true;
    }
    return false;
}

int GlyphCoverage::first_inked_row() const
{
    for (int y = 0; y < h; y++) {
        if (row_has_ink(y, 0, w - 1))
            return y;
    }
    return h;
}

void GlyphCoverage::separate_diaeresis(const GlyphCoverage& base, int top_row)
{
    // The dots are the ink above the plain letter.
    const int letter_top = std::min(base.first_inked_row(), h);
    const int top = first_inked_row();
    if (top >= letter_top)
        return;
    int bottom = letter_top - 1;
    while (bottom > top && !row_has_ink(bottom, 0, w - 1))
        bottom--;
    carve_gap(top, bottom);
    if (bottom == letter_top - 1 && top - 1 >= std::max(0, top_row))
        lift(top, bottom);
}

// Finds the strongest column of each half of the dots and moves the ink of every column between
// the two onto them, unless a clear column is there already.
void GlyphCoverage::carve_gap(int top, int bottom)
{
    std::vector<float> column(static_cast<size_t>(w), 0.0f);
    int left = w;
    int right = -1;
    for (int x = 0; x < w; x++) {
        for (int y = top; y <= bottom; y++)
            column[x] += at(x, y);
        if (column[x] > 0.0f) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    const int span = right - left + 1;
    if (span < 3)
        return;
    for (int x = left + 1; x < right; x++) {
        if (column[x] == 0.0f)
            return;
    }
    const int half = span / 2;
    int first = left;
    for (int x = left; x < left + half; x++) {
        if (column[x] > column[first])
            first = x;
    }
    int second = right;
    for (int x = right; x > right - half; x--) {
        if (column[x] > column[second])
            second = x;
    }
    // Two neighbouring strongest columns: the weaker becomes the gap, its ink going outwards.
    if (second - first == 1) {
        if (column[first] >= column[second])
            second++;
        else
            first--;
    }
    move_between(first, second, top, bottom);
    // A dot whose ink would fill no more than one column and a half becomes one crisp column.
    gather(left, first, first, top, bottom);
    gather(second, right, second, top, bottom);
}

// Moves the ink of each column between the two onto the nearer one, half to each when both are as near.
void GlyphCoverage::move_between(int first, int second, int top, int bottom)
{
    for (int x = first + 1; x < second; x++) {
        const int to_first = x - first;
        const int to_second = second - x;
        const float share_first = to_first < to_second ? 1.0f : to_first > to_second ? 0.0f : 0.5f;
        for (int y = top; y <= bottom; y++) {
            const float amount = cell(x, y);
            cell(first, y) = std::min(1.0f, cell(first, y) + amount * share_first);
            cell(second, y) = std::min(1.0f, cell(second, y) + amount * (1.0f - share_first));
            cell(x, y) = 0.0f;
        }
    }
}

void GlyphCoverage::gather(int from_x, int to_x, int into_x, int top, int bottom)
{
    for (int y = top; y <= bottom; y++) {
        float sum = 0.0f;
        for (int x = from_x; x <= to_x; x++)
            sum += cell(x, y);
        if (sum > 1.5f)
            return;
    }
    for (int y = top; y <= bottom; y++) {
        float sum = 0.0f;
        for (int x = from_x; x <= to_x; x++) {
            sum += cell(x, y);
            cell(x, y) = 0.0f;
        }
        cell(into_x, y) = std::min(1.0f, sum);
    }
}

// Moves rows top to bottom up by one, leaving row `bottom` clear.
void GlyphCoverage::lift(int top, int bottom)
{
    for (int y = top; y <= bottom; y++) {
        for (int x = 0; x < w; x++)
            cell(x, y - 1) = cell(x, y);
    }
    for (int x = 0; x < w; x++)
        cell(x, bottom) = 0.0f;
}
