#include "launcher/RegisterWindow.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

const std::size_t RegisterWindow::WINDOW_SIZE;
const std::size_t RegisterWindow::CLOCK_REGISTER_OFFSET;

RegisterWindow::~RegisterWindow()
{
    unmap();
}

void RegisterWindow::unmap()
{
    if (base != NULL)
        munmap(base, length);
    base = NULL;
    length = 0;
}

bool RegisterWindow::map_descriptor(int fd, std::size_t size, long long offset, const char* name)
{
    // off_t is 64 bits wide (the build asks for large file offsets), so 0xC0000000 stays positive
    // on the 32-bit console.
    void* mapped = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, static_cast<off_t>(offset));
    if (mapped == MAP_FAILED) {
        last_error = std::string("cannot map ") + name + ": " + std::strerror(errno);
        return false;
    }
    base = static_cast<unsigned char*>(mapped);
    length = size;
    return true;
}

#ifdef CLOCKRUN_CONSOLE
bool RegisterWindow::map_physical()
{
    static const long long PHYSICAL_BASE = 0xC0000000LL;
    unmap();
    int fd = open("/dev/mem", O_RDWR);
    if (fd < 0) {
        last_error = std::string("cannot open /dev/mem: ") + std::strerror(errno);
        return false;
    }
    bool mapped = map_descriptor(fd, WINDOW_SIZE, PHYSICAL_BASE, "/dev/mem");
    close(fd);
    return mapped;
}
#endif

bool RegisterWindow::map_file(const char* path)
{
    unmap();
    // Device files are refused before they are opened: a stand-in window is never real memory.
    struct stat info;
    if (stat(path, &info) != 0) {
        last_error = std::string("cannot open ") + path + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        last_error = std::string(path) + " is not a regular file";
        return false;
    }
    int fd = open(path, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        last_error = std::string("cannot open ") + path + ": " + std::strerror(errno);
        return false;
    }
    // Checked again on the open file, in case the name was replaced in between.
    bool usable = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!usable) {
        last_error = std::string(path) + " is not a regular file";
    } else if (static_cast<unsigned long long>(info.st_size) < CLOCK_REGISTER_OFFSET + sizeof(uint16_t)) {
        last_error = std::string(path) + " is too short to hold the clock register";
        usable = false;
    }
    bool mapped = false;
    if (usable) {
        // Only the part of a shorter file that exists is mapped; pages past its end fault when touched.
        std::size_t size = WINDOW_SIZE;
        if (static_cast<unsigned long long>(info.st_size) < WINDOW_SIZE)
            size = static_cast<std::size_t>(info.st_size);
        mapped = map_descriptor(fd, size, 0, path);
    }
    close(fd);
    return mapped;
}

void RegisterWindow::write_clock_register(uint16_t value)
{
    if (base == NULL)
        return;
    // One 16-bit store: the hardware register must not be written a byte at a time.
    volatile uint16_t* reg = reinterpret_cast<volatile uint16_t*>(base + CLOCK_REGISTER_OFFSET);
    *reg = value;
}
