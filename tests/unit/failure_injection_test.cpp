// Failure injection: for every n, the n-th request that the memory manager
// makes of the system allocator (segments, string space, vector space), and
// every later one, is refused while a program runs. Each run must end
// either normally or with one of the defined messages, the interpreter must
// evaluate the next expression, and the heap must be sound with every byte
// of string and vector storage accounted for (the sanitizer build's leak
// checker sees any block lost on the way).
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include "memory/protect.h"
#include "builtins/io_builtins.h"
#include "memory/symbols.h"
#include "memory/walk_stack.h"
#include "support.h"
#include "memory/globals.h"

namespace {

std::string write_program(const char* name, const std::string& text) {
    // The process id keeps runs of several builds at once apart.
    std::string path = testing::TempDir() + std::to_string(getpid()) + "_" + name;
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    return path;
}

std::string read_all(std::FILE* f) {
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    return text;
}

// Texts, vectors, objects and cells: each run asks for segments (the heap
// starts small), string space and vector space.
struct Program {
    const char* name;
    std::string text;
};
const Program programs[] = {
    {"fi_strings.lsp",
     "(setq a (strcat \"abcdef\" \"ghijkl\"))\n"
     "(setq b (list (strcat (symbol-name 'car) \"s\") (make-symbol \"FRESH\") (gensym)))\n"
     "(setq c (substr (strcat a a a a a a a a a a a a a a a a a a a a a a a) 3 200))\n"
     "(setq d \"" + std::string(300, 'q') + "\")\n"},  // the reader's text spills
    {"fi_vectors.lsp",
     "(setq v (make-array 40))\n"
     "(setf (aref v 0) (make-array 3))\n"
     "(setq w #(1 2 #(3 4) \"five\"))\n"
     "(setq fi-class (class :new '(p q)))\n"
     "(setq fi-object (fi-class :new))\n"},
    {"fi_io.lsp",
     "(setq u (cons nil nil))\n"
     "(print '(a \"b\" #(c 1.5)) u)\n"
     "(setq r (list (read u) (subst 'z 'a '(a (a . b)))))\n"
     "(setq f (openo \"" + testing::TempDir() + "fi_line.txt\"))\n"
     "(princ \"a line\" f)\n(terpri f)\n(close f)\n"
     "(setq f (openi \"" + testing::TempDir() + "fi_line.txt\"))\n"
     "(setq l (read-line f))\n(close f)\n"
     "(setq g '" + std::string(300, 'g') + ")\n"},  // a long symbol name
    {"fi_cells.lsp",
     "(setq keep nil)\n"
     "(dotimes (i 3000) (setq keep (cons i keep)))\n"
     "(setq e (subst 'x 'y '(a (b y) c)))\n"
     "(gc)\n"},
};

const std::regex defined_message(
    "error: insufficient (node|string|vector) space( - .*)?\n(; loading .*\n)?");

class FailureInjection : public ::testing::Test {
public:
    void SetUp() override {
        ensure_interpreter();
        // Held while the test's own stream stands in for them.
        saved_mark = protect_push(&saved_out, &saved_break);
        saved_out = symbol_value(s_standard_output);
        saved_break = symbol_value(s_breakenable);
        saved_alloc = mem.alloc_count;
        mem.alloc_count = 100;  // small segments: the heap asks often
        capture = std::tmpfile();
        ASSERT_NE(capture, nullptr);
        Node* file = make_file(capture);
        set_symbol_value(s_standard_output, file);  // no allocation to write
        set_symbol_value(s_breakenable, nullptr);    // errors end the load
        check_path = write_program("fi_check.lsp", "(setq fi-result (+ 1 2))\n");
    }
    void TearDown() override {
        memory_fail_requests(0);
        set_symbol_value(s_standard_output, saved_out);
        set_symbol_value(s_breakenable, saved_break);
        mem.alloc_count = saved_alloc;
        protect_restore(saved_mark);
        mark_and_sweep();  // closes the capture file
    }

    // Runs the program with requests refused from the n-th on (0: none);
    // returns what it wrote.
    std::string run(const std::string& path, std::int64_t n, std::int64_t* made) {
        std::fflush(capture);
        long start = std::ftell(capture);
        ProtectMark m = protect_top;
        memory_fail_requests(n);
        run_guarded([&] { load_file(path.c_str(), false, false); });
        *made = memory_requests_made();
        memory_fail_requests(0);
        EXPECT_EQ(protect_top, m);
        EXPECT_EQ(walk_height, 0u);
        std::fflush(capture);
        std::string all = read_all(capture);
        std::fseek(capture, 0, SEEK_END);
        return all.substr(static_cast<std::size_t>(start));
    }

    ProtectMark saved_mark = nullptr;
    Node* saved_out = nullptr;
    Node* saved_break = nullptr;
    std::int16_t saved_alloc = 0;
    std::FILE* capture = nullptr;
    std::string check_path;
};

// One run with requests refused from the n-th on, in a child process, so
// that every run starts from the same state. The child's exit status says
// whether all was well; it writes to `report` whether the n-th request came
// at all. It ends through exit(), so the sanitizer build's leak checker
// looks at each run.
[[noreturn]] void refused_run(FailureInjection& t, const std::string& path, std::int64_t n,
                              int report) {
    Node* result = intern_static("FI-RESULT");
    std::int64_t made = 0;
    std::string out = t.run(path, n, &made);
    char came = made >= n ? 'y' : 'n';
    if (write(report, &came, 1) != 1) std::_Exit(3);
    bool ok = true;
    if (!out.empty() && !std::regex_match(out, defined_message)) {
        std::fprintf(stderr, "request %lld refused: not a defined message: %s\n",
                     static_cast<long long>(n), out.c_str());
        ok = false;
    }
    std::int64_t ignored;
    out = t.run(t.check_path, 0, &ignored);
    Node* v = symbol_value(result);
    if (!out.empty() || !fixnump(v) || fixnum_value(v) != 3) {
        std::fprintf(stderr, "request %lld refused: the next expression failed: %s\n",
                     static_cast<long long>(n), out.c_str());
        ok = false;
    }
    mark_and_sweep();
    const char* fault = heap_check();
    if (*fault != 0) {
        std::fprintf(stderr, "request %lld refused: %s\n", static_cast<long long>(n), fault);
        ok = false;
    }
    t.TearDown();
    std::fflush(stdout);
    std::exit(ok ? 0 : 1);
}

TEST_F(FailureInjection, EveryRefusedRequestGivesTheDefinedMessageAndLeavesASoundHeap) {
    for (const Program& p : programs) {
        std::string path = write_program(p.name, p.text);
        std::int64_t n = 1;
        for (;; ++n) {
            ASSERT_LT(n, 10000) << p.name << ": the runs never end";
            int pipe_ends[2];
            ASSERT_EQ(pipe(pipe_ends), 0);
            std::fflush(nullptr);
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(pipe_ends[0]);
                refused_run(*this, path, n, pipe_ends[1]);
            }
            close(pipe_ends[1]);
            char came = 0;
            ssize_t got = read(pipe_ends[0], &came, 1);
            close(pipe_ends[0]);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << p.name << ", request " << n << " refused: the run failed (status " << status << ")";
            if (got != 1 || came != 'y') break;  // the run made fewer than n requests
        }
        EXPECT_GT(n, 3) << p.name << ": the program must ask for memory several times";
        std::printf("%s: %lld requests, each refused in turn\n", p.name, static_cast<long long>(n - 1));
    }
}

// The messages themselves, each from the allocation that meets it.
TEST_F(FailureInjection, EachKindOfStorageHasItsMessage) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"(setq fi-s (strcat (symbol-name 'car) (symbol-name 'cdr)))\n",
         "error: insufficient string space - (STRCAT (SYMBOL-NAME (QUOTE CAR)) (SYMBOL-NAME (QUOTE CDR)))\n"},
        {"(setq fi-v (make-array 5))\n", "error: insufficient vector space - (MAKE-ARRAY 5)\n"},
        {"(setq fi-l nil)\n(prog () more (setq fi-l (cons nil fi-l)) (go more))\n", "error: insufficient node space\n"},
    };
    int k = 0;
    for (const Case& c : cases) {
        std::string name = "fi_case" + std::to_string(k++);
        std::string path = write_program((name + ".lsp").c_str(), c.text);
        // Reading the program as quoted data interns its names, so that the
        // run below reads without asking for memory.
        std::string names = write_program((name + "_names.lsp").c_str(), "'(" + std::string(c.text) + ")");
        std::int64_t made = 0;
        EXPECT_EQ(run(names, 0, &made), "");
        EXPECT_EQ(run(path, 1, &made), c.message);
        mark_and_sweep();
        EXPECT_STREQ(heap_check(), "");
    }
    set_symbol_value(intern_static("FI-L"), nullptr);
}

}  // namespace
