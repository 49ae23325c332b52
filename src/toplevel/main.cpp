// The program's entry: the banner, initialisation, the start-up files and
// the read-eval-print loop of the top level.
//
// The interpreter runs on a thread of its own whose machine stack has a known
// size, whatever limit the shell sets. No walk of data recurses (they loop,
// keeping their place on the walk stack or, in the collector, in the nodes),
// so the stack only holds the evaluation nesting the protect stack allows:
// at the default size less than 2 MiB even in the sanitizer build. 16 MiB
// leaves a wide margin; the 512 MiB stack once needed for deep data is not.
// A larger protect stack (--stack) gets room for each entry besides.
#include <pthread.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include "eval/args.h"
#include "eval/context.h"
#include "eval/errors.h"
#include "eval/eval.h"
#include "memory/protect.h"
#include "builtins/io_builtins.h"
#include "io/printer.h"
#include "io/reader.h"
#include "io/stream.h"
#include "memory/collector.h"
#include "memory/symbols.h"
#include "pc/console.h"
#include "pc/line_editor.h"
#include "platform/png_writer.h"
#include "platform/stream_backend.h"
#include "toplevel/builtins.h"
#include "memory/globals.h"

static const char* const BANNER =
    "MORVA version 1.6, an object Lisp for the PC, re-created for Linux in 2026";
// The machine stack holds the evaluation nesting the protect stack allows:
// the deepest recursion measured takes about 90 bytes for each protect
// entry it fills (about 220 in the sanitizer build). The thread gets 16 MiB,
// a wide margin for the default 1000 entries and for a break loop on top,
// and STACK_BYTES_PER_ENTRY more for each entry, so that the depth any
// --stack size allows cannot overflow it.
static constexpr std::size_t INTERPRETER_STACK_BYTES = std::size_t{16} << 20;
static constexpr std::size_t STACK_BYTES_PER_ENTRY = 1024;
static constexpr long MAX_STACK_ENTRIES = 10'000'000;

struct CommandLine {
    int argc;
    char** argv;
    int status;
    bool quiet;  // no banner and no "; loading" lines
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

static int run_top_level(int argc, char** argv, bool quiet) {
    // The expression just read, and then its value. It is registered before
    // the top level's context is begun, so that every jump back here leaves
    // it registered.
    Node* toplevel_expr = nullptr;
    ProtectMark top_mark = protect_push(&toplevel_expr);

    Context top_context;
    context_begin(&top_context, CTX_TOPLEVEL | CTX_ERROR, s_true);
    context_run(&top_context, [] { load_file("init.lsp", false, false); });
    context_run(&top_context, [&] {
        for (int i = 1; i < argc; ++i)
            if (!load_file(argv[i], !quiet, false)) error_fail("can't load file");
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
                protect_check_at(top_mark - 1);  // only toplevel_expr registered
            }
        });
    } while (!input_ended);
    context_end(&top_context);
    protect_restore(top_mark);
    console_flush();
    return platform::standard_output_failed() ? 1 : 0;
}

static void* interpreter_thread(void* p) {
    auto* cl = static_cast<CommandLine*>(p);
    console_start(cl->quiet ? nullptr : BANNER);
    run_initialization();
    cl->status = run_top_level(cl->argc, cl->argv, cl->quiet);
    return nullptr;
}

// ---------------------------------------------------------------------------
// The command line: options first, then the files to load. The options are
// one table; a row names the option, says whether it takes a value, and
// gives the handler that records it and the line the usage shows for it.
// A handler returns false when its value is refused.

struct Settings {
    bool quiet = false;
    long stack_entries = PROTECT_SIZE;
};

struct Option {
    const char* short_name;  // "-q", or nullptr
    const char* long_name;   // "--quiet"
    const char* value_name;  // "FILE" for an option that takes a value, else nullptr
    const char* help;
    bool (*apply)(Settings& settings, const char* value);
};

static bool option_quiet(Settings& settings, const char*) {
    settings.quiet = true;
    return true;
}

// --stack N: N entries of the protect stack (1 to MAX_STACK_ENTRIES).
static bool option_stack(Settings& settings, const char* value) {
    char* end = nullptr;
    errno = 0;
    long n = std::strtol(value, &end, 10);
    if (errno != 0 || end == value || *end != '\0' || n < 1 || n > MAX_STACK_ENTRIES) {
        std::fprintf(stderr, "morva: --stack needs a whole number from 1 to %ld, not %s\n",
                     MAX_STACK_ENTRIES, value);
        return false;
    }
    settings.stack_entries = n;
    return true;
}

static bool option_edit(Settings&, const char*) {
    line_editor_enable(true);
    return true;
}

static bool option_grow(Settings&, const char*) {
    heap_grows_ahead = true;
    return true;
}

static bool option_screenshot(Settings&, const char* value) { return screenshot_at_exit(value); }

// --help and --version are answered at once; their rows have no handler.
static const Option OPTIONS[] = {
    {"-h", "--help", nullptr, "print this help and exit", nullptr},
    {nullptr, "--version", nullptr, "print the version line and exit", nullptr},
    {"-q", "--quiet", nullptr, "leave out the banner and the \"; loading\" lines", option_quiet},
    {nullptr, "--edit", nullptr, "line editing with cursor keys and history (~/.morva_history)",
     option_edit},
    {nullptr, "--stack", "N", "a protect stack of N entries (1000), for deeper recursion",
     option_stack},
    {nullptr, "--grow", nullptr, "grow the heap ahead of need (faster for large data; MEM differs)",
     option_grow},
    {nullptr, "--screenshot", "FILE.png", "write the screen to FILE.png at the end",
     option_screenshot},
};

static void print_usage(std::FILE* out) {
    std::fputs("usage: morva [options] [--] [file.lsp ...]\n"
               "Loads init.lsp (if present) and each file in order, then reads\n"
               "expressions at the console until the input ends.\n"
               "options:\n",
               out);
    for (const Option& o : OPTIONS) {
        char names[64];
        std::snprintf(names, sizeof names, "%s%s%s%s%s", o.short_name ? o.short_name : "",
                      o.short_name ? ", " : "", o.long_name, o.value_name ? " " : "",
                      o.value_name ? o.value_name : "");
        std::fprintf(out, "  %-26s %s\n", names, o.help);
    }
    std::fputs("  --                         end of the options: what follows are files\n", out);
}

static const Option* find_option(const char* arg) {
    for (const Option& o : OPTIONS)
        if (std::strcmp(arg, o.long_name) == 0 ||
            (o.short_name != nullptr && std::strcmp(arg, o.short_name) == 0))
            return &o;
    return nullptr;
}

// Reads the options from argv[1] on. Returns the index of the first file,
// or -1 after --help or --version (answered here: exit status 0), or -2 for
// an option that is unknown or lacks its value (usage on standard error:
// exit status 2). A lone "-" is a file name.
static int parse_options(int argc, char** argv, Settings& settings) {
    int i = 1;
    while (i < argc && argv[i][0] == '-' && argv[i][1] != '\0') {
        const char* arg = argv[i++];
        if (std::strcmp(arg, "--") == 0) break;
        const Option* o = find_option(arg);
        if (o == nullptr) {
            std::fprintf(stderr, "morva: unknown option %s\n", arg);
            print_usage(stderr);
            return -2;
        }
        if (o->apply == nullptr) {
            if (std::strcmp(o->long_name, "--help") == 0) print_usage(stdout);
            else std::printf("%s\n", BANNER);
            return -1;
        }
        const char* value = nullptr;
        if (o->value_name != nullptr) {
            if (i >= argc) {
                std::fprintf(stderr, "morva: %s needs a value (%s)\n", arg, o->value_name);
                print_usage(stderr);
                return -2;
            }
            value = argv[i++];
        }
        if (!o->apply(settings, value)) {
            print_usage(stderr);
            return -2;
        }
    }
    return i;
}

int main(int argc, char** argv) {
    // A file that reaches the file-size limit fails its writes (and says
    // so) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    Settings settings;
    int first_file = parse_options(argc, argv, settings);
    if (first_file == -1) return 0;
    if (first_file == -2) return 2;
    // argv[first_file - 1] stands in for argv[0]: loading starts at argv[1].
    CommandLine cl{argc - first_file + 1, argv + first_file - 1, 0, settings.quiet};
    std::size_t stack_bytes =
        INTERPRETER_STACK_BYTES + static_cast<std::size_t>(settings.stack_entries) * STACK_BYTES_PER_ENTRY;
    // The trace stack keeps its ratio to the protect stack (500 to 1000).
    if (!protect_set_size(settings.stack_entries) ||
        !trace_set_size(settings.stack_entries / (PROTECT_SIZE / TRACE_SIZE))) {
        std::fprintf(stderr, "morva: no memory for a stack of %ld entries\n", settings.stack_entries);
        return 2;
    }
#ifdef __EMSCRIPTEN__
    // In a browser main already runs on a thread of its own, with the stack
    // that web/web.cmake gives it; the browser's own limit on nesting is the
    // tighter one there.
    interpreter_thread(&cl);
    return cl.status;
#endif
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, stack_bytes);
    pthread_t thread;
    if (pthread_create(&thread, &attr, interpreter_thread, &cl) != 0) {
        // No room for the large stack. The main thread's stack will do for
        // the default protect stack, not for a larger one.
        if (settings.stack_entries > PROTECT_SIZE) {
            std::fprintf(stderr, "morva: no machine stack of %zu MiB for --stack %ld\n",
                         stack_bytes >> 20, settings.stack_entries);
            pthread_attr_destroy(&attr);
            return 2;
        }
        interpreter_thread(&cl);
    } else {
        pthread_join(thread, nullptr);
    }
    pthread_attr_destroy(&attr);
    return cl.status;
}
