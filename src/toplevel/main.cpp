// The program's entry: the banner, initialisation, the start-up files and
// the read-eval-print loop of the top level.
//
// The interpreter runs on a thread of its own whose machine stack has a known
// size, whatever limit the shell sets. No walk of data recurses (they loop,
// keeping their place on the walk stack or, in the collector, in the nodes),
// so the stack only holds the evaluation nesting the protect stack allows:
// less than 2 MiB even in the sanitizer build. 16 MiB leaves a wide margin;
// the 512 MiB stack once needed for deep data is not.
#include <pthread.h>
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
#include "toplevel/builtins.h"
#include "toplevel/globals.h"

static const char* const BANNER =
    "MORVA version 1.6, an object Lisp for the PC, re-created for Linux in 2026";
static constexpr std::size_t INTERPRETER_STACK_BYTES = std::size_t{16} << 20;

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
    protect_push(&toplevel_expr);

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
            }
        });
    } while (!input_ended);
    context_end(&top_context);
    console_flush();
    return 0;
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

static bool option_screenshot(Settings&, const char* value) {
    screenshot_at_exit(value);
    return true;
}

// --help and --version are answered at once; their rows have no handler.
static const Option OPTIONS[] = {
    {"-h", "--help", nullptr, "print this help and exit", nullptr},
    {nullptr, "--version", nullptr, "print the version line and exit", nullptr},
    {"-q", "--quiet", nullptr, "leave out the banner and the \"; loading\" lines", option_quiet},
    {nullptr, "--screenshot", "FILE.png", "write the graphics screen to FILE.png at the end",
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
    Settings settings;
    int first_file = parse_options(argc, argv, settings);
    if (first_file == -1) return 0;
    if (first_file == -2) return 2;
    // argv[first_file - 1] stands in for argv[0]: loading starts at argv[1].
    CommandLine cl{argc - first_file + 1, argv + first_file - 1, 0, settings.quiet};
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
