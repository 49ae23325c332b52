// The program's entry: the banner, initialisation, the start-up files and
// the read-eval-print loop of the top level.
//
// The interpreter runs on a thread of its own with a large machine stack, so
// that the nesting the protect stack allows (and the printer's recursion
// into deep structures) always fits.
#include <pthread.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "builtins/args.h"
#include "eval/context.h"
#include "eval/errors.h"
#include "eval/eval.h"
#include "eval/protect.h"
#include "io/io_builtins.h"
#include "io/printer.h"
#include "io/reader.h"
#include "io/stream.h"
#include "memory/symbols.h"
#include "pc/console.h"
#include "platform/png_writer.h"
#include "platform/stream_backend.h"
#include "toplevel/builtins.h"
#include "toplevel/globals.h"

static const char* const BANNER =
    "MORVA version 1.6, an object Lisp for the PC, re-created for Linux in 2026";
static constexpr std::size_t INTERPRETER_STACK_BYTES = std::size_t{512} << 20;

struct CommandLine {
    int argc;
    char** argv;
    int status;
};

static void run_initialization() {
    static Node init_marker{};  // a non-NIL print flag before T exists
    Context init_context;
    context_begin(&init_context, CTX_TOPLEVEL | CTX_ERROR, &init_marker);
    int code = context_run(&init_context, [] { initialize(); });
    context_end(&init_context);
    if (code != 0) {
        console_prepare_fatal();
        std::printf("fatal initialization error\n");
        std::fflush(stdout);
        std::exit(1);
    }
}

static int run_top_level(int argc, char** argv) {
    // The expression just read, and then its value. It is registered before
    // the top level's context is begun, so that every jump back here leaves
    // it registered.
    Node* toplevel_expr = nullptr;
    protect_push(&toplevel_expr);

    Context top_context;
    context_begin(&top_context, CTX_TOPLEVEL | CTX_ERROR, s_true);
    context_run(&top_context, [] { load_file("init.lsp", false, false); });
    context_run(&top_context, [&] {
        for (int i = 1; i < argc; ++i)
            if (!load_file(argv[i], true, false)) error_fail("can't load file");
    });

    int code = 0;
    bool input_ended = false;
    do {
        code = context_run(&top_context, [&] {
            if (code == CTX_TOPLEVEL) std_puts("[ back to the top level ]\n");
            if (code != 0) {
                set_symbol_value(s_evalhook, nullptr);
                set_symbol_value(s_applyhook, nullptr);
                break_level = 0;
                discard_input_line();
            }
            for (;;) {
                if (!read_expr(std_input(), &toplevel_expr, false)) {
                    input_ended = true;
                    return;
                }
                toplevel_expr = eval_form(toplevel_expr);
                std_print(toplevel_expr);
            }
        });
    } while (!input_ended);
    context_end(&top_context);
    console_flush();
    return platform::standard_output_failed() ? 1 : 0;
}

static void* interpreter_thread(void* p) {
    auto* cl = static_cast<CommandLine*>(p);
    console_start(BANNER);
    run_initialization();
    cl->status = run_top_level(cl->argc, cl->argv);
    return nullptr;
}

static const char* const USAGE = "usage: morva [--screenshot FILE.png] [file.lsp ...]\n";

int main(int argc, char** argv) {
    // Options come before the files. --screenshot FILE.png writes the CGA
    // graphics screen to FILE.png when the program ends. Dropping an option
    // from the front keeps argv[0] a placeholder: loading starts at argv[1].
    while (argc > 1 && argv[1][0] == '-' && argv[1][1] == '-') {
        if (std::strcmp(argv[1], "--help") == 0) {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (std::strcmp(argv[1], "--screenshot") != 0 || argc < 3) {
            std::fputs(USAGE, stderr);
            return 2;
        }
        screenshot_at_exit(argv[2]);
        argc -= 2;
        argv += 2;
    }
    // A file that reaches the file-size limit fails its writes (and says
    // so) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    CommandLine cl{argc, argv, 0};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, INTERPRETER_STACK_BYTES);
    pthread_t thread;
    if (pthread_create(&thread, &attr, interpreter_thread, &cl) != 0) {
        // No room for the large stack: run on the main thread instead.
        interpreter_thread(&cl);
    } else {
        pthread_join(thread, nullptr);
    }
    pthread_attr_destroy(&attr);
    return cl.status;
}
