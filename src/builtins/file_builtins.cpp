// OPENI, OPENO, CLOSE and LOAD: files by name, and loading a file of
// expressions. A file that cannot be opened gives NIL, never an error.
#include "eval/args.h"
#include "eval/errors.h"
#include "memory/protect.h"
#include "io/file_names.h"
#include "builtins/io_builtins.h"
#include "memory/globals.h"

// The FILE node is made first, so that once the file is open it always has
// a node that closes it, even if a later allocation fails.
static Node* open_file(Node* args, const char* mode) {
    Node* name = fetch_arg(args);
    check_no_more_args(args);
    const char* text = file_name_text(name);
    Node* file = nullptr;
    ProtectMark m = protect_push(&file);  // the open may collect
    file = make_file(nullptr);
    std::FILE* f = open_text_file(text, mode);
    protect_restore(m);
    if (f == nullptr) return nullptr;
    set_file_pointer(file, f);
    return file;
}

// (OPENI name)
Node* bi_openi(Node* args) { return open_file(args, "r"); }
// (OPENO name)
Node* bi_openo(Node* args) { return open_file(args, "w"); }

// (CLOSE file)
Node* bi_close(Node* args) {
    Node* file = fetch_arg(args);
    check_no_more_args(args);
    if (!filep(file)) error_raise("bad argument type", file);
    if (file_pointer(file) == nullptr) error_fail("file not open");
    if (!close_file_node(file)) error_fail("file write failed");
    return nullptr;
}

// (LOAD name [verbose [print]])
Node* bi_load(Node* args) {
    Node* name = fetch_arg(args);
    bool verbose = consp(args) ? fetch_arg(args) != nullptr : true;
    bool print = consp(args) ? fetch_arg(args) != nullptr : false;
    check_no_more_args(args);
    const char* text = file_name_text(name);
    return load_file(text, verbose, print) ? s_true : nullptr;
}
