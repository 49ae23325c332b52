// The console line editor and the break keys, driven by scripted keys.
#include <string>
#include "console_support.h"
#include "eval/context.h"
#include "eval/errors.h"
#include "platform/key_decode.h"
#include "platform/keyboard.h"

namespace {

using platform::ascii_key;
using platform::headless_press_now;
using platform::headless_script_key;
using platform::headless_script_text;

// Characters handed out by console_getc up to and including the newline or
// the end of input (shown as "<EOF>") or a non-line key (shown as <n>).
std::string read_console_line() {
    std::string got;
    for (;;) {
        int c = console_getc(stdin);
        if (c == -1) return got + "<EOF>";
        if (c != '\n' && (c < 32 || c > 126) && c != 9) return got + "<" + std::to_string(c) + ">";
        got += static_cast<char>(c);
        if (c == '\n') return got;
    }
}

TEST_F(HeadlessConsole, TypingAndErasing) {
    struct Case {
        const char* name;
        const char* keys;   // bytes as typed; \b backspace, \x7f delete, \n Enter
        const char* line;   // what console_getc hands out
        const char* shown;  // row 1 afterwards
    } cases[] = {
        {"backspace", "ab\bc\n", "ac\n", "ac"},
        {"delete erases too", "xyz\x7f\x7f" "q\n", "xq\n", "xq"},
        {"backspace on an empty line", "\b\b\ba\n", "a\n", "a"},
        {"erase everything", "abc\b\b\b\b\n", "\n", ""},
        {"tab kept in the line", "a\tb\n", "a\tb\n", "a       b"},
    };
    for (const Case& c : cases) {
        SetUp();
        headless_script_text(c.keys);
        EXPECT_EQ(read_console_line(), c.line) << c.name;
        EXPECT_EQ(screen_row(1), c.shown) << c.name;
        EXPECT_EQ(cursor_row(), 2) << c.name;
        EXPECT_EQ(cursor_col(), 0) << c.name;
    }
}

TEST_F(HeadlessConsole, TabFromColumnTwoAndItsErasure) {
    console_putc('>', stdout);
    console_putc(' ', stdout);
    headless_script_text("\t");
    headless_script_key(ascii_key(8));
    headless_script_text("z\n");
    // After the tab the cursor stood at column 8; the backspace took it back to 2.
    EXPECT_EQ(read_console_line(), "z\n");
    EXPECT_EQ(screen_row(1), "> z");

    SetUp();
    console_putc('>', stdout);
    console_putc(' ', stdout);
    headless_script_text("\t");
    headless_script_key(platform::KEY_CTRL_Z);
    EXPECT_EQ(read_console_line(), "<EOF>");
    EXPECT_EQ(screen_row(1), ">");  // six blanks echoed, nothing else
    EXPECT_EQ(platform::adapter().text[1][7].ch, ' ');
}

TEST_F(HeadlessConsole, CompletedLineIsHandedOutOnceThenTheKeyboardIsRead) {
    headless_script_text("ab\ncd\n");
    EXPECT_EQ(console_getc(stdin), 'a');
    EXPECT_EQ(console_getc(stdin), 'b');
    EXPECT_EQ(console_getc(stdin), '\n');
    EXPECT_EQ(platform::headless_starved(), 0);
    EXPECT_EQ(read_console_line(), "cd\n");
    EXPECT_EQ(console_getc(stdin), -1);  // script used up: Ctrl-Z
}

TEST_F(HeadlessConsole, KeysThatEndTheLine) {
    struct Case {
        const char* name;
        std::uint16_t key;
        const char* result;
    } cases[] = {
        {"Ctrl-Z", platform::KEY_CTRL_Z, "<EOF>"},
        {"F1", 0x3B00, "<187>"},
        {"Up", 0x4800, "<200>"},
        {"Alt-X", 0x2D00, "<173>"},
        {"Ctrl-Break", platform::KEY_CTRL_BREAK, "<254>"},
        {"Ctrl-2", 0x0300, "<0>"},
        {"Escape", 0x011B, "<27>"},
        {"Ctrl-A", 0x1E01, "<1>"},
        {"e acute", 0x0082, "<130>"},
    };
    for (const Case& c : cases) {
        SetUp();
        headless_script_text("typed");
        headless_script_key(c.key);
        at_line_start = false;
        EXPECT_EQ(read_console_line(), c.result) << c.name;
        EXPECT_EQ(screen_row(1), "typed") << c.name;
        EXPECT_EQ(cursor_row(), 2) << c.name;  // the line was dropped: a new line
        EXPECT_TRUE(at_line_start) << c.name;
        // The text typed before the key is gone for good.
        headless_script_text("x\n");
        EXPECT_EQ(read_console_line(), "x\n") << c.name;
    }
}

TEST_F(HeadlessConsole, LineHoldsAtMost199CharactersAndItsNewline) {
    std::string keys(250, 'k');
    headless_script_text((keys + "\n").c_str());
    std::string line = read_console_line();
    EXPECT_EQ(line, std::string(199, 'k') + "\n");
    EXPECT_EQ(platform::headless_bells(), 51);
    // The refused keys left the screen as it was: 199 characters on rows 1-3.
    EXPECT_EQ(screen_row(3), std::string(39, 'k'));
    EXPECT_EQ(cursor_row(), 4);
}

TEST_F(HeadlessConsole, ControlKeysWhileTyping) {
    // Ctrl-C: the line is dropped and control goes to the top level.
    headless_script_text("(loop");
    headless_script_key(0x2E03);
    int code = run_guarded([] { console_getc(stdin); });
    EXPECT_EQ(code, CTX_TOPLEVEL);
    EXPECT_EQ(screen_row(1), "(loop");
    EXPECT_EQ(cursor_row(), 2);

    // Ctrl-G and Ctrl-P outside a break loop: "not in a break loop".
    for (std::uint16_t key : {std::uint16_t{0x2207}, std::uint16_t{0x1910}}) {
        SetUp();
        headless_script_key(key);
        code = run_guarded([] { console_getc(stdin); });
        EXPECT_EQ(code, CTX_ERROR);
        EXPECT_EQ(screen_row(2), "error: not in a break loop");
    }
}

TEST_F(HeadlessConsole, CtrlBEntersABreakLoopThatCtrlPContinues) {
    headless_press_now(0x3002);  // Ctrl-B, waiting when the poll comes
    headless_script_key(0x1910);  // Ctrl-P typed at the break loop's prompt
    bool resumed = false;
    int code = run_guarded([&] {
        poll_break_keys();
        resumed = true;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(screen_row(2), "break: BREAK");  // no value after the message
    EXPECT_EQ(screen_row(3), "1:>");
    EXPECT_EQ(break_level, 0);
}

TEST_F(HeadlessConsole, CtrlGInABreakLoopCleansUp) {
    headless_press_now(0x3002);
    headless_script_text("(a b");
    headless_script_key(0x2207);  // Ctrl-G
    bool resumed = false;
    int code = run_guarded([&] {
        poll_break_keys();
        resumed = true;
    });
    EXPECT_NE(code, 0);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(screen_row(3), "1:> (a b");
}

TEST_F(HeadlessConsole, PollTakesBreakKeysAndDropsEveryOtherKey) {
    headless_press_now(ascii_key('x'));
    headless_press_now(ascii_key('y'));
    poll_break_keys();
    poll_break_keys();
    EXPECT_TRUE(platform::key_buffer_empty());
    EXPECT_EQ(cursor_row(), 1);  // nothing written

    headless_press_now(0x2E03);
    int code = run_guarded([] { console_putc('q', stdout); });
    EXPECT_EQ(code, CTX_TOPLEVEL);
    EXPECT_EQ(screen_row(1), "");  // the poll came before the character
    EXPECT_EQ(cursor_row(), 2);

    // A key pressed in the middle of a computation is noticed at a later poll.
    SetUp();
    platform::headless_press_after_polls(0x2E03, 3);
    code = run_guarded([] {
        for (int i = 0; i < 10; ++i) console_putc('a' + i, stdout);
    });
    EXPECT_EQ(code, CTX_TOPLEVEL);
    EXPECT_EQ(screen_row(1), "ab");
}

}  // namespace
