// chapters: the headings the reader finds in a book, one per line with its byte offset and its title
// as the list shows it (a part's with "#"), and their count; for measuring the heading finder on
// real books.
//   chapters [--latin1] BOOK
#include "text/HeadingFinder.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    bool utf8 = true;
    const char* path = nullptr;
    for (int i = 1; i < argc; i++) {
        if (std::string(argv[i]) == "--latin1")
            utf8 = false;
        else
            path = argv[i];
    }
    if (!path) {
        std::fprintf(stderr, "usage: chapters [--latin1] BOOK\n");
        return 2;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "chapters: cannot read %s\n", path);
        return 1;
    }
    const std::string book((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(book.data());
    HeadingFinder finder;
    finder.start(utf8);
    size_t begin = 0;
    for (;;) {
        const size_t feed = book.find('\n', begin);
        const size_t end = feed == std::string::npos ? book.size() : feed;
        finder.line(bytes, static_cast<uint32_t>(begin), static_cast<uint32_t>(end));
        if (feed == std::string::npos)
            break;
        begin = feed + 1;
    }
    finder.finish();
    int parts = 0;
    int numbered = 0;
    int after_text = 0;
    for (const Heading& heading : finder.found()) {
        std::printf("%10u %s %s\n", heading.offset, heading.part ? "#" : " ", heading.title.c_str());
        parts += heading.part;
        numbered += heading.numbered;
        // A heading right below a line that is not blank stands inside a paragraph, or right after one.
        size_t at = heading.offset;
        if (at > 0)
            at--;
        while (at > 0 && book[at - 1] != '\n')
            at--;
        after_text += heading.offset > 0 && book.find_first_not_of(" \t\r", at) < heading.offset - 1;
    }
    std::printf("%zu headings: %d parts, %d numbered chapters, %zu others; %d right below a line of text\n",
        finder.found().size(), parts, numbered, finder.found().size() - parts - numbered, after_text);
    return 0;
}
