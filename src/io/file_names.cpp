// Files by name: names, opening without waiting, writing and closing.
#include "io/file_names.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include "eval/errors.h"
#include "memory/collector.h"

const char* file_name_text(Node* name) {
    if (symbolp(name)) return symbol_name(name);
    if (stringp(name)) return string_text(name);
    error_fail("bad argument type");
}

bool file_name_has_extension(const char* name) {
    const char* slash = std::strrchr(name, '/');
    return std::strchr(slash ? slash + 1 : name, '.') != nullptr;
}

// Opened without waiting: a named pipe with no partner would otherwise hold
// the open for ever. Once open, the descriptor waits again like any other.
static int open_descriptor(const char* name, bool output) {
    int flags = (output ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY) | O_NONBLOCK;
    int fd = open(name, flags, 0666);
    if (fd < 0) return -1;
    int now = fcntl(fd, F_GETFL);
    if (now == -1 || fcntl(fd, F_SETFL, now & ~O_NONBLOCK) == -1) {
        close(fd);
        return -1;
    }
    return fd;
}

std::FILE* open_text_file(const char* name, const char* mode) {
    bool output = mode[0] == 'w';
    int fd = open_descriptor(name, output);
    if (fd < 0 && (errno == EMFILE || errno == ENFILE)) {
        // Dropped FILE nodes may still hold handles: the collector closes
        // them.
        mark_and_sweep();
        fd = open_descriptor(name, output);
    }
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        close(fd);
        return nullptr;
    }
    std::FILE* f = fdopen(fd, mode);
    if (f == nullptr) close(fd);
    return f;
}

bool close_file_node(Node* file) {
    std::FILE* f = file_pointer(file);
    set_file_pointer(file, nullptr);
    if (f == nullptr || f == stdin || f == stdout || f == stderr) return true;
    bool failed = std::ferror(f) != 0;
    return std::fclose(f) == 0 && !failed;
}

void write_file_byte(std::FILE* f, int c) {
    if (std::fputc(c, f) != EOF) return;
    std::clearerr(f);
    error_fail("file write failed");
}
