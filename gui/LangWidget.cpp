/*
 * Makes a language entry whose first text line is its UTF-8 name.
 */
#include "gui/LangWidget.h"

#include "graphics/Unicode.h"

LangWidget::LangWidget(const std::string& name)
    : name(name)
{
    set_text1(util::utf8_to_unicode(name.c_str()), true);
}
