// Error lines, nested break loops and backtraces: what an error shows and
// the read-eval-print loop it may enter (error_hooks of eval/errors.h point
// here). A break loop is a read-eval-print loop run on top of the
// interrupted computation, in its environment.
#include "io/break_loop.h"
#include "eval/args.h"
#include "eval/context.h"
#include "eval/errors.h"
#include "eval/eval.h"
#include "memory/protect.h"
#include "io/printer.h"
#include "io/reader.h"
#include "io/stream.h"
#include "memory/symbols.h"
#include "memory/globals.h"

void print_error_line(const char* header, const char* cont_message, const char* message, Node* value) {
    if (s_standard_output == nullptr) return;  // nowhere to write yet
    // Printing to an unnamed stream allocates, so the value is held while it
    // prints (unless the protect stack is full, which is what the error may
    // be reporting).
    Node* held = nullptr;
    ProtectMark m = protect_top;
    if (protect_top != protect_base) {
        protect_push(&held);
        held = value;
    }
    std_puts(header);
    std_puts(": ");
    std_puts(message);
    if (value != unbound_symbol) {
        std_puts(" - ");
        std_print(value);
    } else {
        stream_newline(std_output());
    }
    if (cont_message != nullptr) {
        std_puts("if continued: ");
        std_puts(cont_message);
        std_puts("\n");
    }
    protect_restore(m);
}

void break_loop(const char* header, const char* cont_message, const char* message, Node* value,
                bool continuable) {
    print_error_line(header, cont_message, message, value);
    discard_input_line();
    if (symbol_value(s_tracenable) != nullptr) {
        Node* limit = symbol_value(s_tracelimit);
        print_backtrace(fixnump(limit) ? fixnum_int16(limit) : -1);
    }
    Node* expr = nullptr;
    ProtectMark m = protect_push(&expr);
    ++break_level;
    Context ctx;
    context_begin(&ctx, CTX_ERROR | CTX_CLEANUP | CTX_CONTINUE, s_true);
    int exit_code = 0;
    int code = 0;
    std::uint64_t taken_before_read = input_taken;
    do {
        code = context_run(&ctx, [&] {
            switch (code) {
            case CTX_ERROR:
                // An error that came back before the read took a single
                // character (the read itself found no room on the protect
                // stack) would only come back again: the loop gives up as
                // if cleaned up, and the level below handles it.
                if (input_taken == taken_before_read) {
                    exit_code = CTX_CLEANUP;
                    return;
                }
                discard_input_line();
                break;
            case CTX_CLEANUP:
                exit_code = CTX_CLEANUP;
                return;
            case CTX_CONTINUE:
                if (!continuable) error_signal("this error can't be continued");
                std_puts("[ continue from break loop ]\n");
                exit_code = CTX_CONTINUE;
                return;
            default:
                break;
            }
            for (;;) {
                taken_before_read = input_taken;
                if (!read_expr(std_input(), &expr, false)) {
                    exit_code = CTX_CLEANUP;
                    return;
                }
                expr = eval_form(expr);
                std_print(expr);
            }
        });
    } while (exit_code == 0);
    context_end(&ctx);
    --break_level;
    protect_restore(m);
    if (exit_code == CTX_CLEANUP) {
        std_puts("[ abort to previous level ]\n");
        jump_error_target(nullptr, nullptr);
    }
}

void print_backtrace(std::int16_t count) {
    std::int32_t index = trace_index;
    for (;;) {
        if (count >= 0) {
            if (count == 0) return;
            --count;
        }
        if (index < 0) return;
        if (index < trace_size) std_print(trace_stack[index]);
        --index;
    }
}

// (BAKTRACE [n])
Node* bi_baktrace(Node* args) {
    std::int16_t count = -1;
    if (args != nullptr) count = fixnum_int16(fetch_arg_of_type(NodeType::FIXNUM, args));
    check_no_more_args(args);
    print_backtrace(count);
    return nullptr;
}
