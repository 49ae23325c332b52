// libFuzzer target: arbitrary bytes as the input of a read-eval-print loop,
// in process, one interpreter for the whole run.
//
// Each input is the standard input of a fresh top level (an in-memory file);
// the standard output is /dev/null, so everything is printed but nothing is
// shown. What could reach outside the run is made harmless: DOS runs
// nothing, EXIT ends the input instead of the process, file names are taken
// inside a private directory (emptied after every input), and
// EXPAND is held to a few segments at a time. Between inputs the global
// value and property list of every symbol the system defines, the obarray,
// the read table and the two classes are put back as they were after
// initialisation, so that one input cannot cripple the next (a program may
// well assign CAR).
//
// The interpreter runs on a thread with the same large stack as the real
// program; the fuzzer's thread hands each input to it and waits.
#include <dirent.h>
#include <pthread.h>
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
#include "objects/objects.h"
#include "platform/headless.h"
#include "toplevel/builtins.h"
#include "memory/globals.h"

namespace {

constexpr std::size_t STACK_BYTES = std::size_t{512} << 20;
constexpr int MAX_EXPAND = 20;

char work_dir[] = "/tmp/morva-fuzz-XXXXXX";
bool exit_requested = false;

// What initialisation left: one (symbol value . plist) entry per interned
// symbol, the read table's array and its entries, the obarray's array, and
// the slots of the two classes. All are held by one vector, a permanent
// root of the collector.
Node* saved_symbols = nullptr;
Node* saved_readtable = nullptr;
Node* saved_readtable_entries = nullptr;
Node* saved_obarray = nullptr;
Node* saved_class_slots = nullptr;
Node* saved_object_slots = nullptr;
Node* saved_all = nullptr;

Node* copy_elements(Node* v) {
    int n = vector_size(v);
    Node* copy = make_vector(n);
    for (int i = 0; i < n; ++i) set_vector_element(copy, i, vector_element(v, i));
    return copy;
}

void restore_elements(Node* v, Node* copy) {
    for (int i = 0; i < vector_size(copy); ++i) set_vector_element(v, i, vector_element(copy, i));
}

void take_snapshot() {
    ProtectMark m = protect_push(&saved_symbols, &saved_readtable_entries, &saved_class_slots,
                                 &saved_object_slots);
    saved_obarray = symbol_value(obarray_symbol);
    for (int i = 0; i < OBARRAY_SIZE; ++i)
        for (Node* p = vector_element(saved_obarray, i); consp(p); p = cdr(p)) {
            Node* sym = car(p);
            Node* entry = make_cons(sym, nullptr);
            saved_symbols = make_cons(entry, saved_symbols);
            set_cdr(entry, make_cons(symbol_value(sym), symbol_plist(sym)));
        }
    saved_readtable = symbol_value(s_readtable);
    saved_readtable_entries = copy_elements(saved_readtable);
    saved_class_slots = copy_elements(class_class);
    saved_object_slots = copy_elements(object_class);
    Node* parts[] = {saved_symbols,     saved_readtable,    saved_readtable_entries,
                     saved_obarray,     saved_class_slots,  saved_object_slots};
    saved_all = make_vector(6);
    for (int i = 0; i < 6; ++i) set_vector_element(saved_all, i, parts[i]);
    collector_add_root(&saved_all);
    protect_restore(m);
}

// Puts the system's symbols back; symbols the input interned drop out of
// the obarray and become garbage.
void restore_snapshot() {
    set_symbol_value(obarray_symbol, saved_obarray);
    for (int i = 0; i < OBARRAY_SIZE; ++i) set_vector_element(saved_obarray, i, nullptr);
    for (Node* p = saved_symbols; p != nullptr; p = cdr(p)) {
        Node* sym = car(car(p));
        Node* state = cdr(car(p));
        set_symbol_value(sym, car(state));
        set_symbol_plist(sym, cdr(state));
        int b = hash_name(symbol_name(sym), OBARRAY_SIZE);
        set_vector_element(saved_obarray, b, make_cons(sym, vector_element(saved_obarray, b)));
    }
    restore_elements(saved_readtable, saved_readtable_entries);
    restore_elements(class_class, saved_class_slots);
    restore_elements(object_class, saved_object_slots);
}

void empty_work_dir() {
    DIR* d = opendir(work_dir);
    if (d == nullptr) return;
    while (dirent* e = readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            unlinkat(dirfd(d), e->d_name, 0);
    closedir(d);
}

// ---- the built-ins that could reach outside the run -------------------------

Node* fuzz_dos(Node* args) {
    fetch_arg_of_type(NodeType::STRING, args);
    check_no_more_args(args);
    return s_true;
}

Node* fuzz_exit(Node* args) {
    check_no_more_args(args);
    exit_requested = true;
    jump_top_level();
}

// A file name is taken inside the working directory: the built-in gets the
// same arguments with the name made a path there. A name with a slash opens
// nothing; an argument that is no name goes through for its error.
constexpr int NOT_CONFINED = -1;
int confine_name(Node*& args) {
    if (!consp(args)) return 0;
    Node* name = car(args);
    const char* text = symbolp(name) ? symbol_name(name) : stringp(name) ? string_text(name) : nullptr;
    if (text == nullptr) return 0;
    if (std::strchr(text, '/') != nullptr) return NOT_CONFINED;
    std::size_t dir = std::strlen(work_dir), len = std::strlen(text);
    Node* path = nullptr;
    ProtectMark m = protect_push(&path);
    path = make_empty_string(dir + 1 + len);
    std::memcpy(string_text(path), work_dir, dir);
    string_text(path)[dir] = '/';
    std::memcpy(string_text(path) + dir + 1, text, len + 1);
    args = make_cons(path, cdr(args));
    protect_restore(m);
    return 0;
}

Node* fuzz_openi(Node* args) { return confine_name(args) == 0 ? bi_openi(args) : nullptr; }
Node* fuzz_openo(Node* args) { return confine_name(args) == 0 ? bi_openo(args) : nullptr; }
Node* fuzz_load(Node* args) { return confine_name(args) == 0 ? bi_load(args) : nullptr; }

Node* fuzz_expand(Node* args) {
    if (consp(args) && fixnump(car(args)) && fixnum_int16(car(args)) > MAX_EXPAND) return nullptr;
    return bi_expand(args);
}

void initialise_interpreter() {
    platform::headless_reset();
    static Node marker{};
    Context ctx;
    context_begin(&ctx, CTX_TOPLEVEL | CTX_ERROR, &marker);
    int code = context_run(&ctx, [] {
        initialize();
        define_builtin({"DOS", KIND_SUBR, fuzz_dos});
        define_builtin({"EXIT", KIND_SUBR, fuzz_exit});
        define_builtin({"OPENI", KIND_SUBR, fuzz_openi});
        define_builtin({"OPENO", KIND_SUBR, fuzz_openo});
        define_builtin({"LOAD", KIND_SUBR, fuzz_load});
        define_builtin({"EXPAND", KIND_SUBR, fuzz_expand});
        take_snapshot();
    });
    context_end(&ctx);
    if (code != 0) {
        std::fputs("fuzz: initialisation failed\n", stderr);
        std::abort();
    }
}

// One input through a top level like the program's own: errors and jumps
// come back here and reading goes on, until the input ends or EXIT.
void run_input(const std::uint8_t* data, std::size_t size) {
    // The FILE owns a copy of the bytes, so that a FILE node the input
    // hides somewhere the reset does not reach stays sound; the collector
    // closes it with its node.
    std::FILE* in = fmemopen(nullptr, size, "w+");
    if (in == nullptr) return;
    std::fwrite(data, 1, size, in);
    std::rewind(in);
    platform::headless_reset();
    exit_requested = false;
    break_level = 0;
    read_depth = 0;
    at_line_start = true;
    mem.alloc_count = DEFAULT_ALLOC_COUNT;

    Node* expr = nullptr;
    ProtectMark m = protect_push(&expr);
    Context top;
    context_begin(&top, CTX_TOPLEVEL | CTX_ERROR, s_true);
    int code = context_run(&top, [&] {
        set_symbol_value(s_standard_input, make_file(in));
        set_symbol_value(s_standard_output, make_file(std::fopen("/dev/null", "w")));
    });
    bool ended = code != 0;
    while (!ended) {
        code = context_run(&top, [&] {
            if (code != 0) {
                set_symbol_value(s_evalhook, nullptr);
                set_symbol_value(s_applyhook, nullptr);
                break_level = 0;
                discard_input_line();
            }
            for (;;) {
                if (exit_requested || !read_expr(std_input(), &expr, false)) {
                    ended = true;
                    return;
                }
                expr = eval_form(expr);
                std_print(expr);
            }
        });
        if (exit_requested) ended = true;
    }
    context_end(&top);
    protect_restore(m);

    restore_snapshot();
    mark_and_sweep();
    empty_work_dir();
}

// ---- the interpreter's thread --------------------------------------------------

pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t changed = PTHREAD_COND_INITIALIZER;
const std::uint8_t* pending_data = nullptr;
std::size_t pending_size = 0;
bool have_input = false;
bool initialised = false;

void* interpreter(void*) {
    initialise_interpreter();
    pthread_mutex_lock(&lock);
    initialised = true;
    pthread_cond_broadcast(&changed);
    for (;;) {
        while (!have_input) pthread_cond_wait(&changed, &lock);
        pthread_mutex_unlock(&lock);
        run_input(pending_data, pending_size);
        pthread_mutex_lock(&lock);
        have_input = false;
        pthread_cond_broadcast(&changed);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (mkdtemp(work_dir) == nullptr) {
        std::perror("fuzz: working directory");
        std::abort();
    }
    std::atexit([] {
        empty_work_dir();
        rmdir(work_dir);
    });
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, STACK_BYTES);
    pthread_t thread;
    if (pthread_create(&thread, &attr, interpreter, nullptr) != 0) std::abort();
    pthread_attr_destroy(&attr);
    pthread_mutex_lock(&lock);
    while (!initialised) pthread_cond_wait(&changed, &lock);
    pthread_mutex_unlock(&lock);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    pthread_mutex_lock(&lock);
    pending_data = data;
    pending_size = size;
    have_input = true;
    pthread_cond_broadcast(&changed);
    while (have_input) pthread_cond_wait(&changed, &lock);
    pthread_mutex_unlock(&lock);
    return 0;
}
