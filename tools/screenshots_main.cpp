// Saves pictures of the real screens, driven headless by button codes: the main menu, the file
// selector, and the reader with its status line in every skin named on the command line, each
// with the document font given after it (skin=font), or the one in the options.
//   usage: screenshots <output folder> <book> <skin>[=<font>]...   (run inside the run folder)
#include "core/Buttons.h"
#include "core/HeadlessSession.h"
#include "core/Shared.h"
#include "data/Options.h"
#include "graphics/Encoding.h"
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: %s <output folder> <book> <skin>[=<font>]...\n", argv[0]);
        return 2;
    }
    std::string out = argv[1];
    std::string book = argv[2];

    HeadlessSession session;
    if (!session.open())
        return 1;
    const std::string usual_font = shared::options->get_font();
    bool ok = true;
    for (int i = 3; i < argc; ++i) {
        std::string skin = argv[i];
        std::string font = usual_font;
        const size_t equals = skin.find('=');
        if (equals != std::string::npos) {
            font = skin.substr(equals + 1);
            skin.erase(equals);
        }
        session.use_skin(skin);
        session.use_font(font);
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
