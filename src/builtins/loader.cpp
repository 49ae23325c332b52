// The file loader: reads and evaluates every expression of a file inside an
// error context of its own. A jump that passes beyond the loader leaves the
// FILE node to the collector, which closes the file.
#include <cstring>
#include "eval/context.h"
#include "eval/eval.h"
#include "memory/protect.h"
#include "io/file_names.h"
#include "builtins/io_builtins.h"
#include "io/printer.h"
#include "io/reader.h"
#include "io/stream.h"
#include "memory/globals.h"

// A name whose last component has no period gets the default extension. The extended name is
// built in a STRING node of exactly the length needed, so a name of any
// length fits, and the collector releases it even when a jump abandons the
// loader.
static const char* with_default_extension(const char* name, Node** holder) {
    if (file_name_has_extension(name)) return name;
    std::size_t len = std::strlen(name);
    *holder = make_empty_string(len + 4);
    char* text = string_text(*holder);
    std::memcpy(text, name, len);
    std::memcpy(text + len, ".lsp", 5);
    return text;
}

// A first line that starts with "#!" names the program that runs the file as
// a script (#!/usr/bin/env morva); it is not Lisp, so the loader skips it.
// Any other start is left to the reader: the file is rewound, or where it
// cannot be (a pipe) the two bytes are pushed back.
static void skip_script_line(std::FILE* f) {
    int c1 = std::fgetc(f);
    if (c1 != '#') {
        if (c1 != EOF) std::ungetc(c1, f);
        return;
    }
    int c2 = std::fgetc(f);
    if (c2 == '!') {
        int c;
        do c = std::fgetc(f);
        while (c != '\n' && c != EOF);
        return;
    }
    if (std::fseek(f, 0, SEEK_SET) == 0) return;
    if (c2 != EOF) std::ungetc(c2, f);
    std::ungetc(c1, f);
}

bool load_file(const char* name, bool verbose, bool print) {
    Node *file = nullptr, *expr = nullptr, *path = nullptr;
    ProtectMark m = protect_push(&file, &expr, &path);
    const char* use = with_default_extension(name, &path);
    file = make_file(nullptr);
    if (verbose) {
        std_puts("; loading \"");
        std_puts(use);
        std_puts("\"\n");
    }
    std::FILE* f = open_text_file(use, "r");
    if (f == nullptr) {
        protect_restore(m);
        return false;
    }
    set_file_pointer(file, f);
    skip_script_line(f);
    Context ctx;
    context_begin(&ctx, CTX_ERROR, s_true);
    int code = context_run(&ctx, [&] {
        while (read_expr(file, &expr, false)) {
            expr = eval_form(expr);
            if (print) std_print(expr);
        }
    });
    context_end(&ctx);
    // A read error (not the end of the file) also ends the loading.
    bool result = code == 0 && !std::ferror(f);
    close_file_node(file);
    protect_restore(m);
    return result;
}
