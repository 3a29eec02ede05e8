#pragma once

#include <string>

class BitmapFont;

// Finds a skin, document font or language that works when the one named in the options does not,
// so that a damaged or missing one never leaves the user blind. The order is always: the wanted
// one, the bundled default, then the first of its folder (by name) that works. The options keep
// the wanted name; each fallback is said on standard error.
namespace fallback {

// The skin to use in place of `wanted`: one whose two interface fonts load. When no skin does,
// `wanted` itself, whose fonts the built-in font then replaces.
std::string skin_for(const std::string& wanted);

// Loads the language to use in place of `wanted`: one whose file can be read and is not empty;
// the built-in texts of the default language when none can.
void apply_language(const std::string& wanted);

// Loads the document font `wanted` into `font`, or the first that loads in its place; the
// built-in font when none does. A font that already holds that file is kept as it is.
void load_document_font(BitmapFont* font, const std::string& wanted);

}
