// The file loader: reads and evaluates every expression of a file inside an
// error context of its own. A jump that passes beyond the loader leaves the
// FILE node to the collector, which closes the file.
#include <cstring>
#include "eval/context.h"
#include "eval/eval.h"
#include "eval/protect.h"
#include "io/io_builtins.h"
#include "io/printer.h"
#include "io/reader.h"
#include "io/stream.h"
#include "toplevel/globals.h"

// Room for any name the loader is given, with ".lsp" added: longer names
// are refused rather than cut.
static constexpr std::size_t LOAD_NAME_BUFFER = 4096;

bool load_file(const char* name, bool verbose, bool print) {
    Node *file = nullptr, *expr = nullptr;
    ProtectMark m = protect_push(&file, &expr);
    char path[LOAD_NAME_BUFFER];
    std::size_t len = std::strlen(name);
    const char* use = name;
    if (std::strchr(name, '.') == nullptr) {
        if (len + 5 > sizeof path) {
            protect_restore(m);
            return false;
        }
        std::memcpy(path, name, len);
        std::memcpy(path + len, ".lsp", 5);
        use = path;
    }
    file = make_file(nullptr);
    if (verbose) {
        std_puts("; loading \"");
        std_puts(use);
        std_puts("\"\n");
    }
    std::FILE* f = std::fopen(use, "r");
    if (f == nullptr) {
        protect_restore(m);
        return false;
    }
    set_file_handle(file, f);
    bool result = false;
    Context ctx;
    context_begin(&ctx, CTX_ERROR, s_true);
    context_run(&ctx, [&] {
        while (read_expr(file, &expr, false)) {
            expr = eval_form(expr);
            if (print) std_print(expr);
        }
        result = true;
    });
    context_end(&ctx);
    std::fclose(file_handle(file));
    set_file_handle(file, nullptr);
    protect_restore(m);
    return result;
}
