// The console line history (see history.h). The file is rewritten whole
// after each line (a temporary file renamed over it), so it is never left
// half written; HISTORY_SIZE lines of at most 199 characters keep that cheap.
#include "pc/history.h"
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

char lines[HISTORY_SIZE][HISTORY_LINE_SIZE];
int count = 0;
bool loaded = false;
char path[4096];

void push(const char* line) {
    if (count == HISTORY_SIZE) {
        std::memmove(lines[0], lines[1], sizeof lines[0] * (HISTORY_SIZE - 1));
        --count;
    }
    std::snprintf(lines[count++], HISTORY_LINE_SIZE, "%s", line);
}

void save() {
    const char* file = history_path();
    if (file == nullptr) return;
    char temp[sizeof path + 8];
    std::snprintf(temp, sizeof temp, "%s.new", file);
    // Readable by its owner only, as the lines typed may be private.
    int fd = open(temp, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::FILE* f = fd < 0 ? nullptr : fdopen(fd, "w");
    if (f == nullptr) {
        if (fd >= 0) close(fd);
        return;
    }
    for (int i = 0; i < count; ++i) std::fprintf(f, "%s\n", lines[i]);
    bool ok = std::fflush(f) == 0 && !std::ferror(f);
    if (std::fclose(f) != 0) ok = false;
    if (!ok || std::rename(temp, file) != 0) std::remove(temp);
}

}  // namespace

const char* history_path() {
    if (path[0] != '\0') return path;
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    if (home == nullptr) return nullptr;
    std::snprintf(path, sizeof path, "%s/.morva_history", home);
    return path;
}

void history_load() {
    if (loaded) return;
    loaded = true;
    const char* file = history_path();
    std::FILE* f = file ? std::fopen(file, "r") : nullptr;
    if (f == nullptr) return;
    char buf[HISTORY_LINE_SIZE + 2];
    while (std::fgets(buf, sizeof buf, f)) {
        std::size_t n = std::strlen(buf);
        if (n > 0 && buf[n - 1] != '\n' && !std::feof(f)) {  // too long: skip the rest of it
            int c;
            while ((c = std::fgetc(f)) != EOF && c != '\n') {}
        }
        while (n > 0 && (buf[n - 1] == '\n' || buf[n - 1] == '\r')) buf[--n] = '\0';
        // Only what a console line can hold: tab and the characters 32 to 126.
        bool fit = n > 0 && n < HISTORY_LINE_SIZE;
        for (std::size_t i = 0; fit && i < n; ++i)
            fit = buf[i] == '\t' || (buf[i] >= 32 && buf[i] <= 126);
        if (fit) push(buf);
    }
    std::fclose(f);
}

int history_count() { return count; }

const char* history_line(int i) { return lines[i]; }

void history_add(const char* line) {
    if (line[0] == '\0') return;
    if (count > 0 && std::strcmp(lines[count - 1], line) == 0) return;
    push(line);
    save();
}

void history_reset() {
    count = 0;
    loaded = false;
    path[0] = '\0';
}
