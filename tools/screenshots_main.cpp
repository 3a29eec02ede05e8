// Saves pictures of the real screens, driven headless by button codes: the main menu, the file
// selector, and the reader with its status line in every skin named on the command line.
//   usage: screenshots <output folder> <book> <skin>...   (run inside the run folder)
#include "core/Buttons.h"
#include "core/HeadlessSession.h"
#include "graphics/Encoding.h"
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: %s <output folder> <book> <skin>...\n", argv[0]);
        return 2;
    }
    std::string out = argv[1];
    std::string book = argv[2];

    HeadlessSession session;
    if (!session.open())
        return 1;
    bool ok = true;
    for (int i = 3; i < argc; ++i) {
        std::string skin = argv[i];
        session.use_skin(skin);
        ok &= session.save(out + "/menu-" + skin + ".bmp");
        session.press(BUTTON_B);
        session.press(BUTTON_DOWN);
        session.press(BUTTON_DOWN);
        ok &= session.save(out + "/selector-" + skin + ".bmp");
        session.press(BUTTON_START);
        session.read(book, ENCODING_UTF8);
        ok &= session.save(out + "/reader-" + skin + ".bmp");
        session.press(BUTTON_START);
    }
    session.close();
    return ok ? 0 : 1;
}
