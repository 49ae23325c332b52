// Pasted text at the console: held aside from the break-key poll and typed
// line by line at the prompts, with the editor's limits; keys typed ahead
// are still dropped; Ctrl-C forgets the rest of a paste.
#include <string>
#include "console_support.h"
#include "eval/context.h"
#include "io/printer.h"
#include "platform/key_decode.h"
#include "platform/keyboard.h"

namespace {

using platform::ascii_key;
using platform::headless_paste_text;
using platform::headless_press_now;

// The top level's loop, for `count` expressions.
void read_eval_print(int count) {
    Node* expr = nullptr;
    ProtectMark m = protect_push(&expr);
    for (int i = 0; i < count && read_expr(std_input(), &expr, false); ++i) std_print(eval_form(expr));
    protect_restore(m);
}

TEST_F(HeadlessConsole, PastedLinesAreTypedAtTheirPrompts) {
    headless_paste_text("(defun p1 (x)\n  (* x 2))\n(p1 21)\n");
    // Keys typed ahead reach the key buffer, where the poll finds them.
    headless_press_now(ascii_key('z'));
    read_eval_print(2);
    EXPECT_EQ(screen_row(1), "> (defun p1 (x)");
    EXPECT_EQ(screen_row(2), "1>   (* x 2))");
    EXPECT_EQ(screen_row(3), "P1");
    EXPECT_EQ(screen_row(4), "> (p1 21)");
    EXPECT_EQ(screen_row(5), "42");
    EXPECT_TRUE(platform::key_buffer_empty()) << "the typed-ahead key was dropped";
    EXPECT_TRUE(platform::paste_empty());
}

TEST_F(HeadlessConsole, PasteIsNeverSeenByThePoll) {
    headless_paste_text("abc");
    for (int i = 0; i < 5; ++i) poll_break_keys();
    EXPECT_FALSE(platform::paste_empty());
    EXPECT_EQ(cursor_row(), 1) << "the poll found no key and wrote nothing";
}

TEST_F(HeadlessConsole, APastedLineKeepsTheEditorsLimit) {
    std::string line(250, 'k');
    headless_paste_text((line + "\n").c_str());
    std::string got;
    for (int c; (c = console_getc(stdin)) != '\n';) got += static_cast<char>(c);
    EXPECT_EQ(got, std::string(199, 'k')) << "the line holds 199 characters and its newline";
    EXPECT_GT(platform::headless_bells(), 0);
}

TEST_F(HeadlessConsole, CtrlCForgetsTheRestOfAPaste) {
    headless_paste_text("(+ 1 2)\n(+ 3 4)\n");
    headless_press_now(0x2E03);  // Ctrl-C, waiting when the prompt polls
    int code = run_guarded([] { read_eval_print(1); });
    EXPECT_EQ(code, CTX_TOPLEVEL);
    EXPECT_TRUE(platform::paste_empty());
}

}  // namespace
