// File names and opening for the input/output built-ins and the loader.
#include "io/file_names.h"
#include <sys/stat.h>
#include <cstring>
#include "eval/errors.h"

const char* file_name_text(Node* name) {
    if (symbolp(name)) return symbol_name(name);
    if (stringp(name)) return string_text(name);
    error_fail("bad argument type");
}

bool file_name_has_extension(const char* name) {
    const char* slash = std::strrchr(name, '/');
    return std::strchr(slash ? slash + 1 : name, '.') != nullptr;
}

std::FILE* open_text_file(const char* name, const char* mode) {
    std::FILE* f = std::fopen(name, mode);
    if (f == nullptr) return nullptr;
    struct stat st;
    if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

void close_file_node(Node* file) {
    std::FILE* f = file_pointer(file);
    set_file_pointer(file, nullptr);
    if (f != nullptr && f != stdin && f != stdout && f != stderr) std::fclose(f);
}
