// The walk stack: walks nest, and a jump out of the middle of one gives the
// stack back at the height its target had.
#include <cstdio>
#include <string>
#include "builtins/io_builtins.h"
#include "memory/symbols.h"
#include "memory/walk_stack.h"
#include "support.h"

namespace {

TEST(WalkStack, JumpsOutOfWalksRestoreItsHeight) {
    ensure_interpreter();
    std::string path = testing::TempDir() + "walk_jumps.lsp";
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("(setq tree '((a (b c)) ((d)) e))\n"
               "(setq r1 (catch 'out (subst 'x 'c tree :test (lambda (s o)"
               " (if (eq s 'd) (throw 'out 'thrown) (equal s o))))))\n"
               "(setq r2 (catch 'out (subst 'x 'c tree :test (lambda (s o)"
               " (subst 'y 'b tree :test (lambda (p q) (throw 'out 'inner)))))))\n"
               "(setq r3 (equal tree (subst 'c 'c tree)))\n",
               f);
    std::fclose(f);
    ASSERT_EQ(walk_height, 0u);
    bool loaded = false;
    EXPECT_EQ(run_guarded([&] { loaded = load_file(path.c_str(), false, false); }), 0);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(walk_height, 0u);
    EXPECT_EQ(symbol_value(intern_static("R1")), intern_static("THROWN"));
    EXPECT_EQ(symbol_value(intern_static("R2")), intern_static("INNER"));
    EXPECT_EQ(symbol_value(intern_static("R3")), intern_static("T"));
}

}  // namespace
