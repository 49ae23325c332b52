// The --edit line editor on the headless console: moving and editing
// anywhere in the line, the keys it leaves to their defined meaning, and the
// history kept in a file under $HOME.
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include "console_support.h"
#include "pc/history.h"
#include "pc/line_editor.h"
#include "platform/key_decode.h"

namespace {

using platform::headless_script_key;
using platform::headless_script_text;

// In these extended keys the scan code fills the high byte and the low byte is zero, the same AX
// values that platform_keys_test.cpp expects from the terminal decoder.
constexpr std::uint16_t LEFT = 0x4B00, RIGHT = 0x4D00, HOME = 0x4700, END = 0x4F00,
                        DEL = 0x5300, UP = 0x4800, DOWN = 0x5000;

// Works for lower-case letters: 'a' gives 1, 'k' gives 11 and 'w' gives 23.
std::uint16_t ctrl(char c) { return platform::ascii_key(static_cast<std::uint8_t>(c - 'a' + 1)); }

// Characters handed out up to the newline, or "<n>" for a key that ended the
// line otherwise (-1 for the end of input).
std::string read_line() {
    std::string got;
    for (;;) {
        int c = console_getc(stdin);
        if (c == '\n') return got;
        // Text read before such a key stays in front of the "<n>", so a test expecting just
        // "<187>" also proves that no part of the unfinished line was handed out. Tab is let
        // through as ordinary text.
        if ((c < 32 || c > 126) && c != '\t') return got + "<" + std::to_string(c) + ">";
        got += static_cast<char>(c);
    }
}

// Runs each test with HOME pointing at a scratch directory, so the history read and written is not
// that of the user running the tests.
class LineEditor : public HeadlessConsole {
protected:
    void SetUp() override {
        HeadlessConsole::SetUp();
        // The process id keeps test processes running at the same time out of each other's
        // history.
        home = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/morva_home_" +
               std::to_string(getpid());
        // The result is not looked at, because EditsAnywhereInTheLine calls SetUp again for each
        // case and the directory exists by then.
        mkdir(home.c_str(), 0700);
        setenv("HOME", home.c_str(), 1);
        history_reset();
        // Within one process the path stays the same, so without this a later case would find the
        // lines entered by an earlier one.
        std::remove(history_file().c_str());
        line_editor_enable(true);
    }
    void TearDown() override {
        line_editor_enable(false);
        // The file has to go first, since rmdir removes only an empty directory.
        std::remove(history_file().c_str());
        rmdir(home.c_str());
    }
    std::string history_file() const { return home + "/.morva_history"; }
    std::string home;
};

TEST_F(LineEditor, EditsAnywhereInTheLine) {
    struct Case {
        const char* name;
        const char* typed;
        // Unused places are zero and are skipped when the keys are sent, so a case can list fewer
        // than six. The Ctrl-K case fills all six.
        std::uint16_t keys[6];
        // Typed after the keys, so where it lands shows where they left the cursor. In "(car x)"
        // two Lefts go from column 7 to 5, onto the x, and the quote goes in before it.
        const char* more;
        const char* result;
    } cases[] = {
        {"insert after Left", "(car x)", {LEFT, LEFT}, "'", "(car 'x)"},
        {"Home and End", "ar x)", {HOME}, "(c", "(car x)"},
        {"Ctrl-A, Ctrl-E", "b", {ctrl('a'), 0}, "a", "ab"},
        {"Delete under the cursor", "abcd", {HOME, RIGHT, DEL}, "", "acd"},
        {"Backspace in the middle", "abcd", {LEFT, LEFT, 0x0E08}, "", "acd"},
        {"Ctrl-K kills to the end", "keep this", {HOME, RIGHT, RIGHT, RIGHT, RIGHT, ctrl('k')}, "", "keep"},
        {"Ctrl-U kills to the start", "drop keep", {LEFT, LEFT, LEFT, LEFT, ctrl('u')}, "", "keep"},
        {"Ctrl-W deletes a word", "(list one two  ", {ctrl('w')}, "2)", "(list one 2)"},
        {"End after moving", "ab", {HOME, END}, "c", "abc"},
        {"Left stops at the start", "x", {LEFT, LEFT}, "y", "yx"},
        {"Right stops at the end", "x", {LEFT, RIGHT, RIGHT}, "y", "xy"},
    };
    for (const Case& c : cases) {
        // Starts each case afresh, which is why the line can be expected on row 1 every time.
        SetUp();
        headless_script_text(c.typed);
        for (std::uint16_t k : c.keys)
            if (k) headless_script_key(k);
        headless_script_text(c.more);
        // The newline is sent wherever the cursor stands, and must hand over the whole line, not
        // just the part before the cursor.
        headless_script_text("\n");
        EXPECT_EQ(read_line(), c.result) << c.name;
        EXPECT_EQ(screen_row(1), c.result) << c.name << ": the screen shows the line";
        // Even when the cursor was in the middle of the text, the newline puts it at the start of
        // the row below.
        EXPECT_EQ(cursor_row(), 2) << c.name;
        EXPECT_EQ(cursor_col(), 0) << c.name;
    }
}

TEST_F(LineEditor, RedrawsOverTheOldLineAndAcrossRows) {
    at_line_start = false;
    headless_script_text("abcdef");
    // Four Lefts from column 6 stop at column 2, so Ctrl-K removes "cdef" and the screen must lose
    // those four characters too.
    for (int i = 0; i < 4; ++i) headless_script_key(LEFT);
    headless_script_key(ctrl('k'));
    headless_script_text("\n");
    EXPECT_EQ(read_line(), "ab");
    EXPECT_EQ(screen_row(1), "ab") << "the killed characters are blanked";
    // A line longer than the row: inserting at its start moves the rest on,
    // across the row boundary.
    std::string long_line(85, 'z');
    headless_script_text(long_line.c_str());
    headless_script_key(HOME);
    // The line is now 87 characters on an 80-column screen: "AB" and 78 z's fill row 2, and the
    // other 7 z's go to row 3.
    headless_script_text("AB\n");
    EXPECT_EQ(read_line(), "AB" + long_line);
    EXPECT_EQ(screen_row(2), "AB" + std::string(78, 'z'));
    EXPECT_EQ(screen_row(3), std::string(7, 'z'));
}

TEST_F(LineEditor, KeysItDoesNotTakeKeepTheirMeaning) {
    headless_script_text("(abc");
    headless_script_key(0x3B00);  // F1
    // 187 is F1's scan code 0x3B (59) plus 128.
    EXPECT_EQ(read_line(), "<187>") << "the line is dropped and the key is the character read";
    headless_script_text("gone");
    headless_script_key(platform::ascii_key(26));
    EXPECT_EQ(read_line(), "<-1>") << "Ctrl-Z ends the input";
    headless_script_text("tab\tx\n");
    EXPECT_EQ(read_line(), "tab\tx");
    // The limit: 199 characters and the newline; the 200th rings the bell.
    std::string full(205, 'k');
    headless_script_text((full + "\n").c_str());
    // Six of the 205 characters are refused, but the newline after them is still accepted and ends
    // the line.
    EXPECT_EQ(read_line(), std::string(199, 'k'));
    EXPECT_GT(platform::headless_bells(), 0);
}

TEST_F(LineEditor, HistoryWithUpAndDownKeptInAFile) {
    headless_script_text("(first)\n(second)\n");
    EXPECT_EQ(read_line(), "(first)");
    EXPECT_EQ(read_line(), "(second)");
    headless_script_text("draft");
    // With two entries, the first Up shows "(second)", the second "(first)", and the third changes
    // nothing. The "!" then lands at the end of the recalled line.
    headless_script_key(UP);
    headless_script_key(UP);
    headless_script_key(UP);  // past the oldest: stays
    headless_script_text("!\n");
    EXPECT_EQ(read_line(), "(first)!");
    headless_script_text("typed");
    headless_script_key(UP);
    headless_script_key(DOWN);  // back to the line being typed
    headless_script_text("\n");
    EXPECT_EQ(read_line(), "typed");
    std::ifstream f(history_file());
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The file is complete while the session is still running. The abandoned "draft" is not in it,
    // and editing the recalled "(first)" added a new line without changing the old one.
    EXPECT_EQ(all, "(first)\n(second)\n(first)!\ntyped\n");
    struct stat st;
    ASSERT_EQ(stat(history_file().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the history is its owner's only";

    // The next run reads the file; a repeated line is kept once, an empty one not at all.
    history_reset();
    headless_script_key(UP);
    // The first newline enters the recalled "typed", the second an empty line, and then "typed" is
    // entered once more. None of the three adds an entry, so the count stays at four.
    headless_script_text("\n\ntyped\n");
    EXPECT_EQ(read_line(), "typed");
    EXPECT_EQ(read_line(), "");
    EXPECT_EQ(read_line(), "typed");
    EXPECT_EQ(history_count(), 4);
}

TEST_F(LineEditor, HistoryIsCapped) {
    {
        // The inner block closes the stream, which flushes it, before history_load reads the file.
        std::ofstream f(history_file());
        for (int i = 0; i < HISTORY_SIZE + 20; ++i) f << "(line " << i << ")\n";
        f << std::string(300, 'x') << "\n";  // longer than a console line: skipped
    }
    history_load();
    EXPECT_EQ(history_count(), HISTORY_SIZE);
    EXPECT_EQ(std::string(history_line(0)), "(line 20)");
    headless_script_text("(new)\n");
    // Called for its effect: reading the line is what enters it into the history.
    read_line();
    EXPECT_EQ(history_count(), HISTORY_SIZE);
    EXPECT_EQ(std::string(history_line(HISTORY_SIZE - 1)), "(new)");
    std::ifstream f(history_file());
    int lines = 0;
    for (std::string s; std::getline(f, s);) ++lines;
    // The cap holds for the file as well, which started with HISTORY_SIZE + 21 lines.
    EXPECT_EQ(lines, HISTORY_SIZE);
}

}  // namespace
