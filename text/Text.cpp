#include "text/Text.h"

#include "text/TextRenderer.h"

#include <fstream>
#include <new>

void Text::set_renderer(TextRenderer* renderer)
{
    this->renderer = renderer;
}

void Text::set_font(BitmapFont* font)
{
    this->font = font;
    if (renderer)
        renderer->set_font(font);
}

void Text::set_viewport_width(int width)
{
    viewport_width = width;
    if (renderer)
        renderer->set_viewport_width(width);
}

void Text::set_viewport_height(int height)
{
    viewport_height = height;
    if (renderer)
        renderer->set_viewport_height(height);
}

void Text::set_file(const std::string& name, int encoding)
{
    filename = name;
    this->encoding = encoding;
}

void Text::load()
{
    renderer->reset();
    try {
        std::ifstream in(filename.c_str());
        std::string line;
        // The read that meets the end of the file is handed over too, so a file ending in a line
        // feed ends with an empty line and an empty file is one empty line.
        while (!in.eof() && !in.fail()) {
            std::getline(in, line, '\n');
            // The line reader swallows running out of memory and marks the stream bad; what it
            // holds then is only part of a line.
            if (in.bad())
                break;
            renderer->add_line(line, encoding);
        }
    } catch (const std::bad_alloc&) {
        // A book too big for memory: keep the lines laid out so far and show that much of it.
    }
}

void Text::reload()
{
    if (!filename.empty() && renderer)
        load();
}

void Text::render(SDL_Surface* target)
{
    renderer->render(target);
}

void Text::next_line()
{
    renderer->next_line();
}

void Text::prev_line()
{
    renderer->prev_line();
}

void Text::next_page()
{
    renderer->next_page();
}

void Text::prev_page()
{
    renderer->prev_page();
}

void Text::go_to_line(unsigned long line)
{
    renderer->go_to_line(line);
}

void Text::go_to_percent(float percent)
{
    renderer->go_to_percent(percent);
}

float Text::get_percent()
{
    return renderer->get_percent();
}
