// The break-key poll of the evaluator: at the first evaluation once the count
// has run out, then at every hundredth, whether an evaluation hook is set or
// not and however often it is set and cleared in between.
#include <utility>
#include <vector>
#include "console_support.h"
#include "eval/context.h"
#include "memory/symbols.h"
#include "memory/globals.h"

namespace {

TEST_F(HeadlessConsole, PollsFallEveryHundredEvaluationsWithAndWithoutAHook) {
    // The hook is the LIST built-in, which evaluates nothing itself, so each
    // eval_form of a number below is exactly one evaluation.
    struct Case {
        const char* name;
        std::vector<std::pair<int, bool>> hook_changes;  // before evaluation i: hook on/off
    } cases[] = {
        {"no hook", {}},
        {"a hook throughout", {{0, true}}},
        {"set, cleared and set again between polls", {{30, true}, {130, false}, {150, true}}},
        {"set just before a poll, cleared just after", {{99, true}, {101, false}}},
        {"cleared at a poll, set at the next", {{0, true}, {100, false}, {200, true}}},
    };
    for (const Case& c : cases) {
        SetUp();
        Node* hook = symbol_value(intern_static("LIST"));
        set_symbol_value(s_evalhook, nullptr);
        poll_counter = 1;  // the next evaluation polls
        // Ctrl-C, seen by the third poll from now: the one at evaluation 200.
        platform::headless_press_after_polls(0x2E03, 3);
        Node* number = nullptr;
        ProtectMark m = protect_push(&number);
        number = make_fixnum(7);
        int done = 0;
        int code = run_guarded([&] {
            std::size_t next_change = 0;
            for (int i = 0; i < 1000; ++i) {
                if (next_change < c.hook_changes.size() && c.hook_changes[next_change].first == i)
                    set_symbol_value(s_evalhook, c.hook_changes[next_change++].second ? hook : nullptr);
                eval_form(number);
                ++done;
            }
        });
        protect_restore(m);
        set_symbol_value(s_evalhook, nullptr);
        EXPECT_EQ(code, CTX_TOPLEVEL) << c.name;
        EXPECT_EQ(done, 200) << c.name;
    }
}

TEST_F(HeadlessConsole, TheHookSeesEveryFormOnceItIsSetAndNoneOnceItIsCleared) {
    // A hook that counts its calls in a global and evaluates the form itself.
    eval_text("(SETQ HOOK-CALLS 0)");
    eval_text("(DEFUN COUNTING-HOOK (F E) (SETQ HOOK-CALLS (1+ HOOK-CALLS)) (EVALHOOK F NIL NIL E))");
    Node* counter = intern_static("HOOK-CALLS");
    set_symbol_value(s_evalhook, symbol_value(intern_static("COUNTING-HOOK")));
    eval_text("(LIST 1 2)");  // the form itself, then LIST, 1 and 2 unhooked by EVALHOOK
    set_symbol_value(s_evalhook, nullptr);
    eval_text("(LIST 3 4)");
    ASSERT_TRUE(fixnump(symbol_value(counter)));
    EXPECT_EQ(fixnum_value(symbol_value(counter)), 1);
}

}  // namespace
