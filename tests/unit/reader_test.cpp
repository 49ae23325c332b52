// The reader seen from C++: reading to the end of a stream (which a console
// transcript cannot reach without a final newline), read tables changed by a
// program, and the argument checks of the macro functions.
#include "eval/eval.h"
#include "io/printer.h"
#include "io/reader.h"
#include "memory/symbols.h"
#include "support.h"
#include "text_stream.h"
#include "memory/globals.h"

namespace {

// Errors go to the nearest error target (no break loop) and their lines,
// like everything printed, to the unnamed stream `out`.
class ReaderTest : public ::testing::Test {
protected:
    Node *in = nullptr, *out = nullptr, *x = nullptr, *args = nullptr;
    Node *saved_output = nullptr, *saved_break = nullptr;
    ProtectMark mark = nullptr;

    void SetUp() override {
        ensure_interpreter();
        mark = protect_push(&in, &out, &x, &args, &saved_output, &saved_break);
        saved_output = symbol_value(s_standard_output);
        saved_break = symbol_value(s_breakenable);
        out = make_cons(nullptr, nullptr);
        set_symbol_value(s_standard_output, out);
        set_symbol_value(s_breakenable, nullptr);
    }
    void TearDown() override {
        set_symbol_value(s_standard_output, saved_output);
        set_symbol_value(s_breakenable, saved_break);
        read_table_init();
        protect_restore(mark);
    }

    // Every expression of the text, printed and followed by a space, then
    // "<end>"; or what was read up to an error, then the error line.
    std::string read_all(std::string_view text) {
        fill_stream(&in, text);
        run_guarded([this] {
            while (read_expr(in, &x, false)) {
                print_expr(out, x, true);
                stream_putc(out, ' ');
            }
            stream_puts(out, "<end>");
        });
        return drain_stream(out);
    }

    // Installs the entry read from `entry_text` for character c.
    void set_entry(int c, std::string_view entry_text) {
        fill_stream(&in, entry_text);
        ASSERT_TRUE(read_expr(in, &x, false));
        set_vector_element(symbol_value(s_readtable), c, x);
    }

    // Applies the macro function of character c to the arguments read from
    // `args_text` (a list); the result is printed, or the error line given.
    std::string apply_macro(int c, std::string_view args_text) {
        fill_stream(&in, args_text);
        EXPECT_TRUE(read_expr(in, &args, false));
        run_guarded([this, c] {
            x = apply_function(cdr(read_table_entry(c)), args);
            print_expr(out, x, true);
        });
        return drain_stream(out);
    }
};

struct Case {
    const char* input;
    const char* expected;
};

TEST_F(ReaderTest, ReadsToTheEndOfTheStream) {
    const Case cases[] = {
        {"", "<end>"},
        {"a b", "A B <end>"},
        {"  ; only a comment", "<end>"},
        {"#x10G", "16 G <end>"},
        {"#\\", "-1 <end>"},
        {"#", "error: illegal character after # - -1\n"},
        {"(a b", "error: unexpected EOF\n"},
        {"#(1", "error: unexpected EOF\n"},
        {"\"abc", "error: unexpected EOF\n"},
        {"\"a\\", "error: unexpected EOF\n"},
        {"\"\\12", "error: unexpected EOF\n"},
        {"'", "error: unexpected EOF\n"},
        {"(a .", "error: unexpected EOF\n"},
        {"1 ) 2", "1 error: misplaced right paren\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(read_all(c.input), c.expected) << c.input;
}

TEST_F(ReaderTest, EveryTopLevelReadStartsTheListDepthAgain) {
    EXPECT_EQ(read_all("((a"), "error: unexpected EOF\n");
    EXPECT_EQ(read_all("b"), "B <end>");
    EXPECT_EQ(read_depth, 0);
}

TEST_F(ReaderTest, ProgramMacroCharacters) {
    // A terminating macro ends a token; a non-terminating one only starts
    // an expression; a macro that returns no list reads nothing.
    set_entry('!', "(:TMACRO LAMBDA (S C) (QUOTE (BANG)))");
    EXPECT_EQ(read_all("(a !b) a!b"), "(A BANG B) A BANG B <end>");
    set_entry('!', "(:NMACRO LAMBDA (S C) (QUOTE (BANG)))");
    EXPECT_EQ(read_all("(a !b) a!b"), "(A BANG B) A!B <end>");
    set_entry('!', "(:TMACRO LAMBDA (S C) NIL)");
    EXPECT_EQ(read_all("(a ! b) !"), "(A B) <end>");
    set_entry('!', "(:TMACRO LAMBDA (S C) 5)");
    EXPECT_EQ(read_all("(a ! b)"), "(A B) <end>");
    // Any CONS entry is a macro, whatever its car.
    set_entry('!', "(:SOMETHING LAMBDA (S C) (QUOTE (BANG)))");
    EXPECT_EQ(read_all("a!b"), "A BANG B <end>");
    // The built-in string reader under another character reads from the
    // stream it is given.
    x = cdr(read_table_entry('"'));
    x = make_cons(s_tmacro, x);
    set_vector_element(symbol_value(s_readtable), '[', x);
    EXPECT_EQ(read_all("[ab c\" d"), "\"ab c\" D <end>");
    // Class keywords in the table; anything else is illegal.
    set_entry('a', ":WHITE-SPACE");
    EXPECT_EQ(read_all("bab"), "B B <end>");
    set_entry('b', ":FOO");
    EXPECT_EQ(read_all("b"), "error: illegal character - 98\n");
}

TEST_F(ReaderTest, ReadTableThatIsNoArrayOrTooSmall) {
    set_symbol_value(s_readtable, nullptr);
    EXPECT_EQ(read_all("a"), "error: illegal character - 97\n");
    set_symbol_value(s_readtable, make_vector(10));
    EXPECT_EQ(read_all("a"), "error: illegal character - 97\n");
}

TEST_F(ReaderTest, MacroFunctionsTakeAStreamAndACharacter) {
    for (int c : {'#', '\'', '"', '`', ',', '(', ';'}) {
        EXPECT_EQ(apply_macro(c, "()"), "error: too few arguments\n") << char(c);
        EXPECT_EQ(apply_macro(c, "(NIL)"), "error: too few arguments\n") << char(c);
        EXPECT_EQ(apply_macro(c, "(NIL 1 2)"), "error: too many arguments\n") << char(c);
        EXPECT_EQ(apply_macro(c, "(5 1)"), "error: bad argument type - 5\n") << char(c);
        EXPECT_EQ(apply_macro(c, "(NIL \"x\")"), "error: bad argument type - \"x\"\n")
            << char(c);
    }
    // The right-parenthesis reader ignores its arguments.
    EXPECT_EQ(apply_macro(')', "()"), "error: misplaced right paren\n");
    EXPECT_EQ(apply_macro(')', "(1 2 3)"), "error: misplaced right paren\n");
    // A closed file.
    fill_stream(&in, "()");
    ASSERT_TRUE(read_expr(in, &args, false));
    args = make_fixnum(39);
    args = make_cons(args, nullptr);
    x = make_file(nullptr);
    args = make_cons(x, args);
    int code = run_guarded([this] { apply_function(cdr(read_table_entry('\'')), args); });
    EXPECT_EQ(code, CTX_ERROR);
    EXPECT_EQ(drain_stream(out), "error: file not open\n");
}

TEST_F(ReaderTest, MacroFunctionsReadFromTheStreamTheyAreGiven) {
    // Each macro function reads what follows its character from the stream
    // argument and leaves the rest there.
    struct MacroCase {
        int c;
        const char* text;
        const char* result;
        const char* rest;
    } cases[] = {
        {'\'', "x)", "((QUOTE X))", ")"},
        {',', "@y z", "((COMMA-AT Y))", " z"},
        {'(', "a b) c", "((A B))", " c"},
        {'#', "(1 2)", "(#(1 2))", ""},
        {';', "comment\nnext", "NIL", "next"},
        {'"', "text\" after", "(\"text\")", " after"},
        {'\'', "", "error: unexpected EOF\n", ""},
    };
    for (const MacroCase& mc : cases) {
        Node* stream = nullptr;
        ProtectMark m = protect_push(&stream);
        fill_stream(&stream, mc.text);
        args = make_fixnum(mc.c);
        args = make_cons(args, nullptr);
        args = make_cons(stream, args);
        run_guarded([this, &mc] {
            x = apply_function(cdr(read_table_entry(mc.c)), args);
            print_expr(out, x, true);
        });
        EXPECT_EQ(drain_stream(out), mc.result) << mc.text;
        EXPECT_EQ(drain_stream(stream), mc.rest) << mc.text;
        protect_restore(m);
    }
}

TEST(ParseNumber, RecognisesOnlyNumberSyntax) {
    ensure_interpreter();
    for (const char* s : {"+", "-", ".", "E5", "1.5.2", "1E5X", "", "+.", "--1", "1-"})
        EXPECT_EQ(parse_number(s), nullptr) << s;
    struct Num {
        const char* text;
        bool is_float;
        double value;
    } nums[] = {{"12", false, 12}, {"+12", false, 12}, {"-12", false, -12}, {"12.", false, 12},
                {"1E", false, 1},  {"1.E", false, 1},  {"1.5E", true, 1.5}, {".5", true, 0.5},
                {"1E3", true, 1000}, {"1.E5", true, 100000}, {"-1E-1", true, -0.1f}};
    for (const Num& n : nums) {
        Node* v = parse_number(n.text);
        ASSERT_NE(v, nullptr) << n.text;
        if (n.is_float) {
            ASSERT_TRUE(flonump(v)) << n.text;
            EXPECT_EQ(flonum_value(v), static_cast<double>(static_cast<float>(n.value)))
                << n.text;
        } else {
            ASSERT_TRUE(fixnump(v)) << n.text;
            EXPECT_EQ(fixnum_value(v), n.value) << n.text;
        }
    }
}

}  // namespace
