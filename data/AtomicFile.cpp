#include "data/AtomicFile.h"
#include "data/ParentFolder.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace util {

std::string atomic_temp_name(const std::string& path)
{
    return path + ".tmp";
}

static bool write_all(int fd, const std::string& contents)
{
    const char* data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Opens `path` so that the descriptor is not inherited by a program started later. The flag is set
// after the open: opening with it at once needs Linux 2.6.23, and the console runs 2.4.
static int open_private(const char* path, int flags, mode_t mode)
{
    int fd = ::open(path, flags, mode);
    if (fd >= 0)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
}

// The new file keeps the permissions of the file it replaces; a new file gets the usual
// permissions the user's umask allows.
static void copy_permissions(int fd, const std::string& path)
{
    struct stat old_file;
    if (::stat(path.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode))
        ::fchmod(fd, old_file.st_mode & 07777);
}

// Makes the rename itself durable: until the folder is synced, a power cut can bring back the old
// name, or no file at all, on the console's card.
static void sync_folder_of(const std::string& path)
{
    int fd = open_private(parent_folder(path).c_str(), O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void remove_interrupted_write(const std::string& path)
{
    ::unlink(atomic_temp_name(path).c_str());
}

bool write_file_atomically(const std::string& path, const std::string& contents)
{
    const std::string temp = atomic_temp_name(path);

    // A temporary file left by an earlier crash is ours to remove. Creating the new one
    // exclusively never follows a link someone placed under that name.
    ::unlink(temp.c_str());
    int fd = open_private(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0)
        return false;

    copy_permissions(fd, path);
    bool ok = write_all(fd, contents);
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0)
        ok = false;
    if (!ok)
        ::unlink(temp.c_str());
    else
        sync_folder_of(path);
    return ok;
}

}
