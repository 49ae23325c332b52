// The system's start and end: initialize connects the layers' hooks, then
// builds memory, the symbol table, the evaluator's stacks, the object
// system, the built-ins, the read table, the streams and the special
// variables, in that order. (EXIT) ends the program through the run time's
// normal exit, which flushes and closes the open streams; the status is 0,
// or 1 when a write to standard output has failed.
#include <cstdlib>
#include "eval/args.h"
#include "eval/errors.h"
#include "eval/eval.h"
#include "io/break_loop.h"
#include "io/reader.h"
#include "io/stream.h"
#include "memory/collector.h"
#include "memory/globals.h"
#include "memory/memory_hooks.h"
#include "memory/symbols.h"
#include "objects/objects.h"
#include "pc/console.h"
#include "platform/stream_backend.h"
#include "toplevel/builtins.h"

// The forms under evaluation are roots: a program can cut a form out of its
// own code while it runs, and BAKTRACE and the error lines still show it.
static void mark_trace_stack(void (*mark)(Node*)) {
    for (std::int32_t i = 0; i <= trace_index && i < trace_size; ++i) mark(trace_stack[i]);
}

void define_builtin(const BuiltinEntry& row) {
    Node* sym = intern_static(row.name);
    Node* subr = make_subr(row.entry, row.kind == KIND_FSUBR ? NodeType::FSUBR : NodeType::SUBR);
    set_symbol_value(sym, subr);
}

void initialize() {
    memory_hooks = {error_signal, error_fail, error_continuable, console_prepare_fatal, std_puts, mark_trace_stack};
    console_bytes = {console_getc, console_putc};
    error_hooks = {print_error_line, break_loop};
    break_key_poll = poll_break_keys;
    memory_init();
    symbols_init();
    eval_init();
    objects_init();
    for (const BuiltinEntry& row : builtin_table) define_builtin(row);
    globals_init_first();
    read_table_init();
    globals_init_second();
    eval_watch_hook();  // the evaluator watches *EVALHOOK* from now on
}

// (EXIT)
Node* bi_exit(Node* args) {
    check_no_more_args(args);
    console_flush();
    std::exit(platform::standard_output_failed() ? 1 : 0);
}
