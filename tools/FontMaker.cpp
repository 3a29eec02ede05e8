#include "tools/FontMaker.h"

#include "graphics/GlyphTable.h"
#include "tools/ButtonPainter.h"
#include "tools/GlyphCoverage.h"
#include "tools/TrueTypeFont.h"
#include <algorithm>
#include <utility>

using tools::Canvas;
using tools::Rgb;

namespace {

struct GlyphMetrics {
    int min_x { 0 };
    int max_x { 0 };
    int min_y { 0 };
    int max_y { 0 };
    int advance { 0 };
};

GlyphMetrics metrics_of(TTF_Font* font, wchar_t c)
{
    GlyphMetrics m;
    if (TTF_GlyphMetrics(font, static_cast<Uint16>(c), &m.min_x, &m.max_x, &m.min_y, &m.max_y, &m.advance) != 0)
        return {};
    return m;
}

// The plain letter under each diaeresis of the glyph table.
wchar_t letter_under_diaeresis(wchar_t c)
{
    switch (c) {
    case L'\u00E4': return L'a';
    case L'\u00EB': return L'e';
    case L'\u00EF': return L'\u0131'; // dotless i
    case L'\u00F6': return L'o';
    case L'\u00FC': return L'u';
    case L'\u00C4': return L'A';
    case L'\u00CB': return L'E';
    case L'\u00CF': return L'I';
    case L'\u00D6': return L'O';
    case L'\u00DC': return L'U';
    default: return 0;
    }
}

// Copies one rendered character into its cell. The pen origin is at column cell_x; ink left of it or
// right of the advance is cut, so letters keep the spacing the font was designed with.
void paint_glyph(Canvas& image, TTF_Font* font, wchar_t c, int cell_x, int cell_width, int baseline,
    const FontRecipe& recipe)
{
    GlyphCoverage glyph(font, c);
    GlyphMetrics m = metrics_of(font, c);
    // The renderer shifts a glyph that reaches left of its origin so that its ink starts at column 0.
    int origin = std::max(0, -m.min_x);
    int row_offset = baseline - TTF_FontAscent(font);
    // Row 0 of the image is the marker row.
    if (wchar_t letter = letter_under_diaeresis(c))
        glyph.separate_diaeresis(GlyphCoverage(font, letter), 1 - row_offset);
    for (int row = 0; row < glyph.height(); row++) {
        int y = row + row_offset;
        if (y < 1 || y >= image.height())
            continue;
        for (int col = 0; col < glyph.width(); col++) {
            int x = col - origin;
            if (x < 0 || x >= cell_width)
                continue;
            float amount = glyph.at(col, row);
            if (!recipe.antialias)
                amount = amount >= 0.5f ? 1.0f : 0.0f;
            image.blend(cell_x + x, y, recipe.ink, amount);
        }
    }
}

// The image's height and the row of the letters' baseline.
struct LineBox {
    int height;
    int baseline;
};

// The ink of the text characters every font has decides the height: the highest accent above the
// baseline, the deepest descender below. Characters added to the table later are cut to that box, so
// the line does not grow with the table. Extra rows are shared above and below the letters; missing
// rows are taken from the top, where only the accents of capitals reach, so descenders stay whole.
LineBox line_box(TTF_Font* font, const FontRecipe& recipe)
{
    int above = 0;
    int below = 0;
    for (wchar_t c : glyph_table::short_form()) {
        GlyphMetrics m = metrics_of(font, c);
        above = std::max(above, m.max_y);
        below = std::max(below, -m.min_y);
    }
    int natural = 1 + above + below;
    int height = recipe.height > 0 ? recipe.height : natural + std::max(0, recipe.leading);
    int spare = height - natural;
    return { height, spare >= 0 ? 1 + above + spare / 2 : height - below };
}

// The width of every character's cell.
std::vector<int> cell_widths(TTF_Font* font, const ButtonPainter& buttons, const std::wstring& table)
{
    std::vector<int> widths;
    for (wchar_t c : table) {
        int w = ButtonPainter::is_button(c) ? buttons.width(c) : metrics_of(font, c).advance;
        // A character the font lacks still gets a visible place rather than vanishing from the text.
        widths.push_back(std::max(w, 1));
    }
    return widths;
}

// The cells side by side, each followed by one separator column, after a first separator column.
int image_width(const std::vector<int>& widths)
{
    int width = 1;
    for (int w : widths)
        width += w + 1;
    return width;
}

// Row 0: a separator pixel, then for each cell a span of background pixels and a separator pixel.
void draw_marker_row(Canvas& image, const std::vector<int>& widths, Rgb separator, Rgb paper)
{
    image.fill_rect(0, 0, image.width(), 1, paper);
    image.set(0, 0, separator);
    int x = 1;
    for (int w : widths) {
        x += w;
        image.set(x, 0, separator);
        x += 1;
    }
}

}

FontMaker::FontMaker(FontRecipe font_recipe)
    : recipe(std::move(font_recipe))
{
}

Rgb FontMaker::separator_for(Rgb paper)
{
    const Rgb magenta { 255, 0, 255 };
    const Rgb green { 0, 255, 0 };
    return paper == magenta ? green : magenta;
}

std::optional<Canvas> FontMaker::render()
{
    message.clear();
    if (recipe.size < 1) {
        message = "the font size must be at least 1";
        return std::nullopt;
    }
    TrueTypeFont font(recipe.ttf_path, recipe.size);
    if (!font.get()) {
        message = "cannot open " + recipe.ttf_path + ": " + TTF_GetError();
        return std::nullopt;
    }
    TTF_SetFontHinting(font.get(), recipe.antialias ? TTF_HINTING_NORMAL : TTF_HINTING_MONO);
    return render_with(font.get());
}

std::optional<Canvas> FontMaker::render_with(TTF_Font* font)
{
    const std::wstring& table = recipe.table;
    const LineBox line = line_box(font, recipe);
    if (line.height < 2) {
        message = "the image must be at least 2 pixels high";
        return std::nullopt;
    }
    std::string button_ttf = recipe.button_ttf.empty() ? recipe.ttf_path : recipe.button_ttf;
    ButtonPainter buttons(button_ttf, line.height, recipe.button_face.value_or(recipe.ink),
        recipe.button_label.value_or(recipe.paper));
    const bool any_button = std::any_of(table.begin(), table.end(), ButtonPainter::is_button);
    if (any_button && !buttons.has_labels()) {
        message = "cannot open " + button_ttf + ": " + TTF_GetError();
        return std::nullopt;
    }
    const std::vector<int> widths = cell_widths(font, buttons, table);
    Canvas image(image_width(widths), line.height, recipe.paper);
    int x = 1;
    for (size_t k = 0; k < table.size(); k++) {
        if (ButtonPainter::is_button(table[k]))
            buttons.draw(image, table[k], x);
        else
            paint_glyph(image, font, table[k], x, widths[k], line.baseline, recipe);
        x += widths[k] + 1;
    }
    // The marker row goes in last so nothing painted above can disturb it.
    draw_marker_row(image, widths, separator_for(recipe.paper), recipe.paper);
    return image;
}

bool FontMaker::make(const std::string& bmp_path)
{
    std::optional<Canvas> image = render();
    if (!image)
        return false;
    if (!image->save_bmp(bmp_path)) {
        message = "cannot write " + bmp_path + ": " + SDL_GetError();
        return false;
    }
    return true;
}
