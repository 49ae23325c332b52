// The printer seen from C++: identity forms (which show addresses), plain
// mode, and the walks into long and deep structures.
#include <cinttypes>
#include <random>
#include <string>
#include "io/printer.h"
#include "io/reader.h"
#include "memory/symbols.h"
#include "support.h"
#include "text_stream.h"
#include "memory/globals.h"

namespace {

class PrinterTest : public ::testing::Test {
protected:
    Node *in = nullptr, *out = nullptr, *x = nullptr;
    ProtectMark mark = nullptr;

    void SetUp() override {
        ensure_interpreter();
        mark = protect_push(&in, &out, &x);
        out = make_cons(nullptr, nullptr);
    }
    void TearDown() override { protect_restore(mark); }

    std::string printed(Node* v, bool escape) {
        print_expr(out, v, escape);
        return drain_stream(out);
    }
    Node* read_text(std::string_view text) {
        fill_stream(&in, text);
        EXPECT_TRUE(read_expr(in, &x, false));
        return x;
    }
};

std::string identity(const char* name, const Node* n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "#<%s: #%" PRIxPTR ">", name,
                  reinterpret_cast<std::uintptr_t>(n));
    return buf;
}

TEST_F(PrinterTest, IdentityForms) {
    Node* quote = symbol_value(s_quote);
    ASSERT_TRUE(fsubrp(quote));
    EXPECT_EQ(printed(quote, true), identity("FSubr", quote));
    Node* list_reader = cdr(read_table_entry('('));
    EXPECT_EQ(printed(list_reader, false), identity("Subr", list_reader));
    Node* input = symbol_value(s_standard_input);
    EXPECT_EQ(printed(input, true), identity("File", input));
    x = make_object(nullptr, 0);
    EXPECT_EQ(printed(x, true), identity("Object", x));
    static Node free_cell{NodeType::FREE, 0, 0, {}, {}};
    EXPECT_EQ(printed(&free_cell, true), identity("Free", &free_cell));
    static Node odd_cell{static_cast<NodeType>(77), 0, 0, {}, {}};
    EXPECT_EQ(printed(&odd_cell, true), identity("Foo", &odd_cell));
}

TEST_F(PrinterTest, PlainModeWritesStringTextsEverywhere) {
    Node* v = read_text("(1 \"x\" #(\"a\\tb\" (\"\\351\")) . \"q\\\"\")");
    EXPECT_EQ(printed(v, false), "(1 x #(a\tb (\xe9)) . q\")");
    EXPECT_EQ(printed(v, true), "(1 \"x\" #(\"a\\tb\" (\"\\351\")) . \"q\\\"\")");
}

TEST_F(PrinterTest, EscapedBytesReadBackToThemselves) {
    // Every byte from 1 to 255, the double quote and ESC among them.
    std::string all;
    for (int i = 1; i < 256; ++i) all += static_cast<char>(i);
    x = make_string(all.c_str());
    std::string text = printed(x, true);
    EXPECT_NE(text.find("\\e"), std::string::npos);   // 27
    EXPECT_NE(text.find("\\\""), std::string::npos);  // the double quote
    Node* back = read_text(text);
    ASSERT_TRUE(stringp(back));
    EXPECT_EQ(std::string(string_text(back)), all);
}

// Random data, of strings holding any byte but zero, symbols, integers,
// lists (proper and dotted) and arrays, reads back from its printed form
// to data that prints the same.
Node* random_datum(std::mt19937& rng, int depth) {
    int kind = static_cast<int>(rng() % (depth > 0 ? 6 : 3));
    if (kind == 0) return make_fixnum(static_cast<std::int32_t>(rng()));
    if (kind == 1) {
        std::string text;
        for (int n = static_cast<int>(rng() % 12); n > 0; --n) text += static_cast<char>(1 + rng() % 255);
        return make_string(text.c_str());
    }
    if (kind == 2) {
        static const char* const names[] = {"A", "FOO", "X1", "*B*"};
        return intern_static(names[rng() % 4]);
    }
    Node *v = nullptr, *e = nullptr;
    ProtectMark m = protect_push(&v, &e);
    int n = static_cast<int>(rng() % 4);
    if (kind == 5) {
        v = make_vector(n);
        for (int i = 0; i < n; ++i) {
            e = random_datum(rng, depth - 1);
            set_vector_element(v, i, e);
        }
    } else {
        if (kind == 4) v = random_datum(rng, 0);  // a dotted tail (or NIL's place)
        for (int i = 0; i < n + 1; ++i) {
            e = random_datum(rng, depth - 1);
            v = make_cons(e, v);
        }
    }
    protect_restore(m);
    return v;
}

TEST_F(PrinterTest, PrintedDataReadsBack) {
    std::mt19937 rng(9);
    for (int i = 0; i < 300; ++i) {
        x = random_datum(rng, 4);
        std::string text = printed(x, true);
        Node* back = read_text(text);
        EXPECT_EQ(printed(back, true), text);
    }
}

TEST_F(PrinterTest, FloatsPrintWithSixDigits) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {{1.0, "1"}, {1.5, "1.5"}, {1e10, "1e+10"}, {0.1f, "0.1"}, {-2.5e-5, "-2.5e-05"}};
    for (const Case& c : cases) {
        char buf[32];
        format_flonum(buf, c.v);
        EXPECT_STREQ(buf, c.text);
    }
}

#ifndef MORVA_GC_STRESS
// Conses nested `depth` deep through their cars (NIL innermost), or arrays
// of one element nested so.
Node* nest(int depth, bool arrays) {
    Node *v = nullptr, *a = nullptr;
    ProtectMark m = protect_push(&v, &a);
    for (int i = 0; i < depth; ++i) {
        if (arrays) {
            a = make_vector(1);
            set_vector_element(a, 0, v);
            v = a;
        } else {
            v = make_cons(v, nullptr);
        }
    }
    protect_restore(m);
    return v;
}

std::string repeat(const char* s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// Cars and array elements nested far deeper than the machine stack could
// follow by recursion print whole, on the test's ordinary stack.
TEST_F(PrinterTest, DeepNestingPrintsWhole) {
    std::int16_t saved_alloc = mem.alloc_count;
    mem.alloc_count = 30000;  // grow in large steps: this test is about printing
    const int depth = 1000000;
    for (bool arrays : {false, true}) {
        x = nest(depth, arrays);
        std::string text = printed(x, true);
        EXPECT_EQ(text, repeat(arrays ? "#(" : "(", depth) + "NIL" + repeat(")", depth));
    }
    x = nullptr;
    mem.alloc_count = saved_alloc;
}

// The walk along the cdrs is a loop: a long list needs no stack.
TEST_F(PrinterTest, LongListsPrintWithoutRecursion) {
    std::int16_t saved_alloc = mem.alloc_count;
    mem.alloc_count = 30000;
    const int n = 1000000;
    for (int i = 0; i < n; ++i) x = make_cons(nullptr, x);
    output_count = 0;
    print_expr(nullptr, x, true);
    EXPECT_EQ(output_count, 1 + 3 * std::int64_t{n} + (n - 1) + 1);
    mem.alloc_count = saved_alloc;
}
#endif

}  // namespace
