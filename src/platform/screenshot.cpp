// The --screenshot option: the screen written as a PNG file when the program
// ends. A native build without libpng has no PNG encoder (MORVA_NO_PNG);
// there the option is refused at start-up as unavailable.
#include <cstdio>
#include "platform/png_writer.h"

#ifndef MORVA_NO_PNG

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

char screenshot_path[4096];

// An exit handler cannot change the status exit() was given; it can end
// the program at once with another, once the output is flushed.
void write_screenshot() {
    if (platform::png_write_screen(screenshot_path)) return;
    std::fflush(nullptr);
    _exit(1);
}

// Whether a file can be written at `path`, without leaving one behind.
bool writable(const char* path) {
    struct stat st;
    if (stat(path, &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            return false;
        }
        return access(path, W_OK) == 0;
    }
    int fd = open(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) return false;
    close(fd);
    unlink(path);
    return true;
}

}  // namespace

bool screenshot_at_exit(const char* path) {
    if (!writable(path)) {
        std::fprintf(stderr, "morva: cannot write screenshot %s: %s\n", path, std::strerror(errno));
        return false;
    }
    bool first = screenshot_path[0] == '\0';
    std::snprintf(screenshot_path, sizeof screenshot_path, "%s", path);
    if (first) std::atexit(write_screenshot);
    return true;
}

#else

bool screenshot_at_exit(const char*) {
    std::fputs("morva: --screenshot is not available: this morva was built without libpng\n", stderr);
    return false;
}

#endif
