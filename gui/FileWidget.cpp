#include "gui/FileWidget.h"

#include "core/Buttons.h"
#include "data/Translation.h"
#include "graphics/NameText.h"
#include "graphics/Unicode.h"

FileWidget::FileWidget(const std::string& folder, const std::string& name, bool is_directory, Bitmap* icon)
    : folder(folder)
    , name(name)
    , directory(is_directory)
{
    set_icon(icon, false);
    encoding = 0;
    set_text1(name_text::to_unicode(name.c_str()), true);
    cut_title = true;
    build_hint();
}

void FileWidget::set_encoding(int value)
{
    encoding = value;
    build_hint();
}

bool FileWidget::on_button_down(int button)
{
    if (button != BUTTON_A)
        return false;
    set_encoding((encoding + 1) % 2);
    return true;
}

void FileWidget::build_hint()
{
    if (directory) {
        if (name == "..")
            set_text2(util::utf8_to_unicode(Translation::get(TR_FILE_HINT_UP)), true);
        else
            set_text2(nullptr, false);
        return;
    }
    std::string hint = Translation::get(TR_FILE_ENCODING);
    hint += ": ";
    hint += encoding == 0 ? "iso8859-1" : "utf8";
    set_text2(util::utf8_to_unicode(hint.c_str()), true);
}
