// The text-screen built-ins, checked cell by cell on the headless screen,
// and GET-KEY, SET-INVERSE and DOS.
#include <string>
#include "console_support.h"
#include "eval/context.h"
#include "platform/key_decode.h"
#include "platform/keyboard.h"
#include <unistd.h>
#include "memory/globals.h"

namespace {

using platform::adapter;

// Fills every row r with the character 'A' + r in attribute 07h, and writes
// "0123456789" at the start of row 5.
void fill_screen() {
    // Rows hold 'A' to 'Y' with no blank among them, so any blank found later was put there by the
    // form under test.
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) adapter().text[r][c] = platform::Cell{static_cast<std::uint8_t>('A' + r), 0x07};
    // Just the character is replaced: the attribute stays 07h, and columns 10 to 79 of row 5 keep
    // their 'F'.
    for (int c = 0; c < 10; ++c) adapter().text[5][c].ch = static_cast<std::uint8_t>('0' + c);
}

// Both ends are included, and blanks at the end are kept, unlike in screen_row, so a cleared cell
// shows up in the comparison.
std::string cells(int r, int from, int to) {
    std::string s;
    for (int c = from; c <= to; ++c) s += static_cast<char>(adapter().text[r][c].ch);
    return s;
}

int count_blanks() {
    int n = 0;
    for (auto& row : adapter().text)
        for (auto& cell : row) n += cell.ch == ' ';
    return n;
}

// Tests with several parts call SetUp again between them, which refills the screen and turns
// inverse off.
class ScreenBuiltins : public HeadlessConsole {
protected:
    // The base goes first because it resets the screen and writes the banner; the fill then covers
    // row 0 too. The fill leaves the cursor where the base put it.
    void SetUp() override {
        HeadlessConsole::SetUp();
        fill_screen();
    }
    // Sets the position directly, so that the tests of other built-ins do not depend on
    // SET-CURSOR.
    static void at(int r, int c) {
        adapter().cursor_row = r;
        adapter().cursor_col = c;
    }
};

// Arguments are cut to signed 16 bits before they are clamped to rows 0 to 24 and columns 0 to 79.
// Clamping first would send 65539 to row 24 instead of 3.
TEST_F(ScreenBuiltins, SetCursorClamps) {
    struct { const char* form; int row, col; } cases[] = {
        {"(SET-CURSOR 30 100)", 24, 79}, {"(SET-CURSOR 3 7)", 3, 7},
        {"(SET-CURSOR 24 79)", 24, 79},  {"(SET-CURSOR -5 -1)", 0, 0},
        {"(SET-CURSOR 65539 2)", 3, 2},  // the low 16 bits
        {"(SET-CURSOR 65535 0)", 0, 0},  // -1 in 16 bits
    };
    // Each expected position differs in both coordinates from the one before it, so a call that
    // left the cursor alone would fail.
    for (auto& c : cases) {
        EXPECT_EQ(eval_text(c.form), nullptr);
        EXPECT_EQ(cursor_row(), c.row) << c.form;
        EXPECT_EQ(cursor_col(), c.col) << c.form;
    }
    EXPECT_TRUE(platform::headless_is_full_screen());
}

TEST_F(ScreenBuiltins, ClearingCountsAndAttribute) {
    at(3, 75);
    eval_text("(CLEAR-EOL)");
    EXPECT_EQ(cells(3, 74, 79), "D     ");
    EXPECT_EQ(cells(4, 0, 0), "E");
    // Columns 75 to 79 and nothing else on the screen.
    EXPECT_EQ(count_blanks(), 5);
    EXPECT_EQ(cursor_row(), 3);
    EXPECT_EQ(cursor_col(), 75);

    SetUp();
    at(23, 78);
    eval_text("(CLEAR-EOS)");
    // Two cells at the end of row 23 and the 80 of row 24: 82.
    EXPECT_EQ(count_blanks(), (25 - 23) * 80 - 78);
    EXPECT_EQ(cells(23, 77, 79), "X  ");
    EXPECT_EQ(cursor_col(), 78);

    SetUp();
    // Must follow SetUp, which evaluates (SET-INVERSE NIL).
    eval_text("(SET-INVERSE T)");
    at(10, 40);
    eval_text("(CLEAR)");
    EXPECT_EQ(count_blanks(), 2000);
    EXPECT_EQ(cursor_row(), 0);
    EXPECT_EQ(cursor_col(), 0);
    EXPECT_EQ(adapter().text[24][79].attr, 0x70);
    EXPECT_EQ(adapter().text[0][0].attr, 0x70);
}

TEST_F(ScreenBuiltins, InsertAndDeleteLines) {
    at(5, 7);
    eval_text("(INSERT-LINE)");
    EXPECT_EQ(cells(4, 0, 0), "E");
    EXPECT_EQ(cells(5, 0, 79), std::string(80, ' '));
    EXPECT_EQ(cells(6, 0, 3), "0123");
    EXPECT_EQ(cells(24, 0, 0), "X");  // row 24 ('Y') is lost
    EXPECT_EQ(cursor_row(), 5);
    EXPECT_EQ(cursor_col(), 0);

    SetUp();
    at(5, 7);
    eval_text("(SET-INVERSE 0)");  // 0 is not NIL: inverse blanks
    eval_text("(DELETE-LINE)");
    EXPECT_EQ(cells(4, 0, 0), "E");
    // Row 6 ('G') has moved up into row 5, and row 24 ('Y') into row 23.
    EXPECT_EQ(cells(5, 0, 0), "G");
    EXPECT_EQ(cells(23, 0, 0), "Y");
    EXPECT_EQ(cells(24, 0, 79), std::string(80, ' '));
    EXPECT_EQ(adapter().text[24][0].attr, 0x70);
    EXPECT_EQ(cursor_row(), 5);
    EXPECT_EQ(cursor_col(), 0);

    // On the bottom row there is nothing below to move up: the row is just blanked and row 23
    // stays.
    SetUp();
    at(24, 3);
    eval_text("(DELETE-LINE)");
    EXPECT_EQ(cells(24, 0, 79), std::string(80, ' '));
    EXPECT_EQ(cells(23, 0, 0), "X");
}

TEST_F(ScreenBuiltins, InsertAndDeleteCharacters) {
    // The 'z' marks the last column, to show it pushed out; the 70h on the '3' in column 3 must
    // follow it to column 4.
    adapter().text[5][79] = platform::Cell{'z', 0x70};
    adapter().text[5][3].attr = 0x70;
    at(5, 2);
    eval_text("(INSERT-CHAR)");
    EXPECT_EQ(cells(5, 0, 11), "01 23456789F");
    EXPECT_EQ(adapter().text[5][4].attr, 0x70);  // attributes move with their characters
    EXPECT_EQ(adapter().text[5][79].ch, 'F');    // the old column 79 is lost
    EXPECT_EQ(cursor_col(), 2);

    SetUp();
    adapter().text[5][79] = platform::Cell{'z', 0x07};
    at(5, 2);
    eval_text("(DELETE-CHAR)");
    EXPECT_EQ(cells(5, 0, 9), "013456789F");
    // The 'z' moved from column 79 to 78, and a blank came in behind it.
    EXPECT_EQ(cells(5, 77, 79), "Fz ");
    EXPECT_EQ(cursor_row(), 5);
    EXPECT_EQ(cursor_col(), 2);

    // In the last column both forms do the same: no character moves and that one cell becomes
    // blank.
    for (const char* form : {"(INSERT-CHAR)", "(DELETE-CHAR)"}) {
        SetUp();
        at(5, 79);
        eval_text(form);
        EXPECT_EQ(cells(5, 0, 79), "0123456789" + std::string(69, 'F') + " ") << form;
        EXPECT_EQ(cursor_col(), 79) << form;
    }
}

TEST_F(ScreenBuiltins, InverseOutputAndGetKey) {
    eval_text("(SET-INVERSE T)");
    console_putc('i', stdout);
    eval_text("(SET-INVERSE NIL)");
    console_putc('n', stdout);
    EXPECT_EQ(adapter().text[1][0].ch, 'i');
    EXPECT_EQ(adapter().text[1][0].attr, 0x70);
    EXPECT_EQ(adapter().text[1][1].attr, 0x07);

    platform::headless_script_key(platform::ascii_key('A'));
    platform::headless_script_key(0x3B00);
    platform::headless_script_key(platform::KEY_CTRL_BREAK);
    // 187 is 128 + 59, where 59 is 3Bh, the high byte of the second key.
    for (int expected : {65, 187, -2}) {
        Node* v = eval_text("(GET-KEY)");
        ASSERT_TRUE(fixnump(v));
        EXPECT_EQ(fixnum_value(v), expected);
    }
    EXPECT_FALSE(platform::headless_is_full_screen());  // none of these lays out the screen
}

TEST_F(ScreenBuiltins, DosRunsTheCommandWithTheTerminalHandedBack) {
    EXPECT_EQ(eval_text("(DOS \"exit 3\")"), s_true);  // the command's status does not matter
    EXPECT_EQ(platform::headless_suspends(), 1);
    char path[] = "/tmp/morva_dos_XXXXXX";
    // The file exists, empty, before the command runs, so its contents and not its presence prove
    // that the command ran.
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    std::string form = std::string("(DOS \"echo ran > ") + path + "\")";
    EXPECT_EQ(eval_text(form.c_str()), s_true);
    FILE* f = std::fopen(path, "r");
    ASSERT_NE(f, nullptr);
    char buf[16] = {};
    // A failure here does not end the test, so the file is still closed and removed.
    EXPECT_NE(std::fgets(buf, sizeof buf, f), nullptr);
    std::fclose(f);
    std::remove(path);
    EXPECT_STREQ(buf, "ran\n");
}

TEST_F(ScreenBuiltins, ArgumentErrors) {
    struct { const char* form; const char* message; } cases[] = {
        {"(DOS 5)", "error: bad argument type - 5"},
        {"(DOS)", "error: too few arguments"},
        {"(SET-CURSOR 1)", "error: too few arguments"},
        {"(SET-CURSOR 'A 1)", "error: bad argument type - A"},
        {"(SET-CURSOR 1 2.5)", "error: bad argument type - 2.5"},
        {"(CLEAR 1)", "error: too many arguments"},
        {"(GET-KEY 1)", "error: too many arguments"},
        {"(SET-INVERSE)", "error: too few arguments"},
        {"(SET-INVERSE 1 2)", "error: too many arguments"},
    };
    // With this NIL an error ends the guarded run with CTX_ERROR. SetUp does not reset the symbol,
    // so the old value is put back at the end.
    Node* saved = symbol_value(s_breakenable);
    set_symbol_value(s_breakenable, nullptr);
    for (auto& c : cases) {
        SetUp();
        at(1, 0);
        int code = run_guarded([&] { eval_text(c.form); });
        EXPECT_EQ(code, CTX_ERROR) << c.form;
        // Only the start of the row is compared, because the fill's 'B's may still follow the
        // message.
        EXPECT_EQ(screen_row(1).substr(0, std::string(c.message).size()), c.message) << c.form;
    }
    set_symbol_value(s_breakenable, saved);
}

}  // namespace
