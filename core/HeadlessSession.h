#pragma once

#include <string>

// Runs the real program's screens on SDL's dummy video driver, driven by button codes, and saves
// what the screen shows; for screenshots and for tests of whole screens.
class HeadlessSession {
public:
    HeadlessSession() : running(false) { }
    ~HeadlessSession();

    // Starts the program in the current working folder, on the main menu. False when it cannot start.
    bool open();
    void close();

    // Presses a pad button and lets the screens answer it (and a screen switch it asks for).
    void press(int button);
    // Types ASCII text on a desktop keyboard, a key a character, and lets the screens answer.
    void type(const std::string& text);
    // Runs `passes` passes of the loop without a press, as while a search runs.
    void rest(int passes);
    // Switches the interface to another skin, as the skin chooser does.
    void use_skin(const std::string& name);
    // Chooses the document font, as the font chooser does; the next book read is laid out in it.
    void use_font(const std::string& name);
    // Names a document, as the file selector does, and goes through the loading screen to the reader.
    void read(const std::string& path, int encoding);
    // Lets the reader rest until the open book is laid out whole, as a moment after opening it.
    void rest_until_laid_out();
    int current_state() const;

    // Writes the screen as a BMP file.
    bool save(const std::string& bmp_path) const;

private:
    HeadlessSession(const HeadlessSession&);
    HeadlessSession& operator=(const HeadlessSession&);

    void settle();

    bool running;
};
