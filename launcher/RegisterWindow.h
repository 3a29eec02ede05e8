#pragma once

#include <cstddef>
#include <stdint.h>
#include <string>

// The memory window that holds the console's clock register, mapped shared and writable.
// On the console it is physical memory; on a desktop it can be a plain file standing in for it.
class RegisterWindow {
public:
    static const std::size_t WINDOW_SIZE = 0x10000;
    static const std::size_t CLOCK_REGISTER_OFFSET = 0x910;

    RegisterWindow() : base(NULL), length(0) { }
    ~RegisterWindow();

#ifdef CLOCKRUN_CONSOLE
    // Maps 64 KiB of physical memory at 0xC0000000 through /dev/mem.
    bool map_physical();
#endif
    // Maps a regular file as the window. It must reach past the clock register;
    // only its first 64 KiB are used.
    bool map_file(const char* path);

    bool is_mapped() const { return base != NULL; }
    // Why the last map call failed.
    const std::string& error() const { return last_error; }

    // Writes the 16-bit clock register in one store. Does nothing when nothing is mapped.
    void write_clock_register(uint16_t value);

private:
    RegisterWindow(const RegisterWindow&);
    RegisterWindow& operator=(const RegisterWindow&);

    void unmap();
    bool map_descriptor(int fd, std::size_t length, long long offset, const char* name);

    unsigned char* base;
    std::size_t length;
    std::string last_error;
};
