#include "core/ResourceFallback.h"

#include "data/OptionTable.h"
#include "data/ResourcePlaces.h"
#include "data/Translation.h"
#include "data/WholeFile.h"
#include "graphics/BitmapFont.h"
#include "graphics/BmpReader.h"
#include "graphics/BuiltinFont.h"
#include "graphics/GlyphTable.h"
#include "gui/SkinFiles.h"
#include "states/FolderListing.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace fallback {

namespace {

// One kind of resource: where its entries live and how to tell whether one works.
struct Kind {
    const char* what;
    const ResourcePlace* place;
    const char* bundled;
    const char* builtin;
    bool directories;
    bool (*works)(const std::string& name);
};

bool bmp_loads(const std::string& path)
{
    SDL_Surface* surface = util::load_bmp_checked(path.c_str());
    if (!surface)
        return false;
    SDL_FreeSurface(surface);
    return true;
}

bool skin_works(const std::string& name)
{
    const std::string folder = SKIN_PLACE.path_of(name);
    // A skin counts as working only when both its interface font bitmaps load; its other files are
    // not checked.
    return bmp_loads(folder + skin_files::SMALL_FONT) && bmp_loads(folder + skin_files::BIG_FONT);
}

bool font_works(const std::string& name)
{
    return bmp_loads(FONT_PLACE.path_of(name));
}

bool language_works(const std::string& name)
{
    std::string contents;
    // An empty file fails just as an unreadable one does.
    return util::read_whole_file(LANGUAGE_PLACE.path_of(name), &contents) && !contents.empty();
}

const Kind SKIN = {
    "skin", &SKIN_PLACE, option_table::info(OPTION_SKIN).default_name, "the built-in font for the texts", true,
    skin_works
};
const Kind FONT = {
    "font", &FONT_PLACE, option_table::info(OPTION_FONT).default_name, "the built-in font", false, font_works
};
const Kind LANGUAGE = {
    "language", &LANGUAGE_PLACE, option_table::info(OPTION_LANG).default_name, "the built-in Castellano texts", false,
    language_works
};

// The names of the kind's folder, sorted, so that the choice does not depend on the listing order.
std::vector<std::string> names_in_folder(const Kind& kind)
{
    std::vector<FolderEntry> entries;
    util::list_folder(kind.place->folder, &entries);
    // Skins are folders and match with no ending; fonts and languages must carry the place's
    // ending, which is then cut off the name.
    const std::string suffix = kind.directories ? "" : kind.place->ending;
    std::vector<std::string> names;
    for (size_t i = 0; i < entries.size(); ++i) {
        const FolderEntry& entry = entries[i];
        if (entry.is_directory != kind.directories || entry.name == "." || entry.name == "..")
            continue;
        const size_t length = entry.name.size();
        // A name no longer than the ending, such as one made of the ending alone, is skipped.
        if (length <= suffix.size() || entry.name.compare(length - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        names.push_back(util::cut_extension(entry.name, suffix.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Says what is missing and what is used instead.
void report(const Kind& kind, const std::string& wanted, const std::string& used)
{
    const std::string where = kind.place->path_of(wanted);
    if (used.empty())
        std::fprintf(stderr, "vellum: %s \"%s\" cannot be loaded from %s, nor any other from %s; using %s\n",
            kind.what, wanted.c_str(), where.c_str(), kind.place->folder, kind.builtin);
    else
        std::fprintf(stderr, "vellum: %s \"%s\" cannot be loaded from %s; using \"%s\"\n", kind.what, wanted.c_str(),
            where.c_str(), used.c_str());
}

// The first that works of: the wanted one, the bundled default, the folder's names. Empty when none does.
std::string first_working(const Kind& kind, const std::string& wanted)
{
    if (kind.works(wanted))
        return wanted;
    std::vector<std::string> candidates = names_in_folder(kind);
    // The bundled default goes first; if the listing also holds it and it failed, it is simply
    // tested again.
    candidates.insert(candidates.begin(), kind.bundled);
    for (size_t i = 0; i < candidates.size(); ++i) {
        const std::string& name = candidates[i];
        // The wanted name was already tested, so it is skipped wherever it appears in the list.
        if (name != wanted && kind.works(name)) {
            report(kind, wanted, name);
            return name;
        }
    }
    report(kind, wanted, "");
    return std::string();
}

}

std::string skin_for(const std::string& wanted)
{
    const std::string skin = first_working(SKIN, wanted);
    return skin.empty() ? wanted : skin;
}

void apply_language(const std::string& wanted)
{
    const std::string language = first_working(LANGUAGE, wanted);
    if (language.empty())
        Translation::set_builtin_lang();
    else
        Translation::set_lang(language);
}

void load_document_font(BitmapFont* font, const std::string& wanted)
{
    const std::string name = first_working(FONT, wanted);
    // Book after book in the same font: its picture is read and converted once.
    if (!name.empty() && font->holds(FONT_PLACE.path_of(name), glyph_table::long_form()))
        return;
    if (!name.empty())
        font->load(FONT_PLACE.path_of(name), glyph_table::long_form());
    // Covers both an empty name and a chosen file whose load did not succeed.
    if (!font->loaded())
        builtin_font::load(font, glyph_table::long_form());
}


}
