/*
 * Implements a browser entry for a folder or file. The title is the decoded name, cut in the
 * middle when too wide, and the hint names the reading encoding. The encoding starts at 0 and is
 * replaced once by the guessed one unless one was chosen by hand; A steps through the choices.
 * Every change of encoding rebuilds the hint.
 */
#include "gui/FileWidget.h"

#include "core/Buttons.h"
#include "data/Translation.h"
#include "graphics/Encoding.h"
#include "graphics/EncodingGuess.h"
#include "graphics/NameText.h"
#include "graphics/Unicode.h"

FileWidget::FileWidget(const std::string& folder, const std::string& name, bool is_directory, Bitmap* icon)
    : folder(folder)
    , name(name)
    , directory(is_directory)
    , encoding(0)
    , chosen(false)
    , found(-1)
{
    set_icon(icon, false);
    set_text1(name_text::to_unicode(name.c_str()), true);
    cut_title = true;
    build_hint();
}

void FileWidget::set_encoding(int value)
{
    encoding = value;
    build_hint();
}

void FileWidget::choose_encoding(int value)
{
    chosen = true;
    set_encoding(value);
}

void FileWidget::find_encoding()
{
    // found >= 0 means the guess was already made, so the file is read at most once.
    if (directory || found >= 0)
        return;
    found = encoding_guess::of_file(get_full_name());
    // A hand choice wins over the guess; the guess is still stored and feeds next_encoding.
    if (!chosen)
        set_encoding(found);
}

// A switches between ISO 8859-1 and UTF-8; a UTF-16 encoding that was found stays among the choices.
bool FileWidget::on_button_down(int button)
{
    if (button != BUTTON_A)
        return false;
    // Marks the choice as chosen, so a later find_encoding keeps it.
    choose_encoding(next_encoding(encoding, found));
    return true;
}

void FileWidget::build_hint()
{
    if (directory) {
        // Only the parent entry gets a hint. Other folders have none, so selecting them adds no
        // hint row.
        if (name == "..")
            set_text2(util::utf8_to_unicode(Translation::get(TR_FILE_HINT_UP)), true);
        else
            set_text2(NULL, false);
        return;
    }
    std::string hint = Translation::get(TR_FILE_ENCODING);
    hint += ": ";
    hint += encoding_name(encoding);
    set_text2(util::utf8_to_unicode(hint.c_str()), true);
}
