// The file loader: files left open by abandoned loads, and names of any
// length.
#include <dirent.h>
#include <cstdio>
#include <string>
#include "builtins/io_builtins.h"
#include "memory/symbols.h"
#include "support.h"

namespace {

// The count includes the "." and ".." entries and the descriptor opendir itself uses. These are
// the same on every call, so only differences between two counts mean anything. Returns -1 where
// /proc/self/fd cannot be opened.
int open_descriptors() {
    int n = 0;
    DIR* d = opendir("/proc/self/fd");
    if (d == nullptr) return -1;
    while (readdir(d) != nullptr) ++n;
    closedir(d);
    return n;
}

// A built-in that leaves whatever runs it by a jump to the top level, past
// the loader's own error context.
Node* abandon(Node*) { jump_top_level(); }

std::string write_file(const char* name, const char* text) {
    std::string path = testing::TempDir() + name;
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(text, f);
    std::fclose(f);
    return path;
}

TEST(Loader, AbandonedLoadsLeaveTheirFilesToTheCollector) {
    ensure_interpreter();
    define_builtin({"TEST-ABANDON", KIND_SUBR, abandon});
    std::string path = write_file("abandon.lsp", "(test-abandon)\n");
    // Closes files that earlier tests left to the collector. Otherwise the last sweep could close
    // those too and bring the count below `before`.
    mark_and_sweep();
    int before = open_descriptors();
    ASSERT_GT(before, 0);
    for (int i = 0; i < 300; ++i) {
        int code = run_guarded([&] { load_file(path.c_str(), false, false); });
        // CTX_TOPLEVEL shows that the jump went past load_file, which therefore never returned to
        // close its file.
        ASSERT_EQ(code, CTX_TOPLEVEL);
    }
#ifndef MORVA_GC_STRESS  // there every allocation collects, closing them at once
    EXPECT_GT(open_descriptors(), before);  // the jumps left files open
#endif
    mark_and_sweep();
    EXPECT_EQ(open_descriptors(), before);
}

TEST(Loader, LoadsEndedByErrorsCloseTheirFilesAtOnce) {
    ensure_interpreter();
    std::string path = write_file("failing.lsp", "(setq loader-test-a 1)\n(car 'x)\n");
    Node* breakenable = intern_static("*BREAKENABLE*");
    Node* saved = symbol_value(breakenable);
    // With *BREAKENABLE* at NIL, the error from (car 'x) is expected to end the load, so that
    // load_file returns false and run_guarded sees no jump.
    set_symbol_value(breakenable, nullptr);
    Node* out = intern_static("*STANDARD-OUTPUT*");
    Node* saved_out = symbol_value(out);
    set_symbol_value(out, nullptr);  // the error line goes nowhere
    int before = open_descriptors();
    // Starts as true so that the false checked below can only come from load_file.
    bool result = true;
    int code = run_guarded([&] { result = load_file(path.c_str(), false, false); });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(result);
    // No collection is forced before this count, unlike in the test above: the load itself must
    // have closed the file.
    EXPECT_EQ(open_descriptors(), before);
    set_symbol_value(out, saved_out);
    set_symbol_value(breakenable, saved);
}

TEST(Loader, NamesOfAnyLengthGetTheExtensionWithoutOverflow) {
    ensure_interpreter();
    std::string dir = testing::TempDir();
    std::string base = dir + std::string(200, 'q');
    std::FILE* f = std::fopen((base + ".lsp").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("(setq loader-test-long t)\n", f);
    std::fclose(f);
    bool loaded = false;
    // The name is passed without ".lsp", so the load succeeds only if the loader adds it.
    EXPECT_EQ(run_guarded([&] { loaded = load_file(base.c_str(), false, false); }), 0);
    EXPECT_TRUE(loaded);
    // The reader turns symbol names to upper case, so the variable set in the file is looked up in
    // capitals.
    EXPECT_NE(symbol_value(intern_static("LOADER-TEST-LONG")), unbound_symbol);
    // No files have these names. Each load must come back with false, not with an error jump,
    // however long the name is.
    for (std::size_t len : {95u, 96u, 4096u, 100000u}) {
        std::string name(len, 'z');
        bool r = true;
        EXPECT_EQ(run_guarded([&] { r = load_file(name.c_str(), false, false); }), 0);
        EXPECT_FALSE(r) << len;
    }
}

}  // namespace
