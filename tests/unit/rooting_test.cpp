// Rooting: the two ways to register a variable, the jump value as a root,
// and the checks of the debug and stress builds on the protect stack and on
// the type of the node an accessor reads.
#include "eval/context.h"
#include "eval/eval.h"
#include "memory/protect.h"
#include "io/reader.h"
#include "memory/symbols.h"
#include "support.h"
#include "text_stream.h"

namespace {

TEST(Rooting, HoldKeepsValuesAndPushSetsNil) {
    ensure_interpreter();
    Node* a = make_fixnum(1);
    ProtectMark m = protect_hold(&a);
    Node* b = make_fixnum(2);  // may collect: a is held, b is made after
    protect_hold(&b);
    EXPECT_EQ(protect_top, m - 2);
    for (int i = 0; i < 3000; ++i) make_cons(nullptr, nullptr);  // garbage enough to collect
    mark_and_sweep();
    ASSERT_TRUE(fixnump(a));
    ASSERT_TRUE(fixnump(b));
    EXPECT_EQ(fixnum_value(a) + fixnum_value(b), 3);
    Node* c = make_fixnum(3);
    ProtectMark inner = protect_push(&c);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(inner, m - 2);
    protect_restore(m);
    EXPECT_STREQ(heap_check(), "");
}

// The value a jump carries is a root until its target takes it, and taking
// it leaves nothing held: after a THROW the thrown list is garbage again.
TEST(Rooting, JumpValueIsARootUntilTaken) {
    ensure_interpreter();
    jump_value = make_fixnum(7);
    jump_value = make_cons(jump_value, nullptr);  // the root holds the number meanwhile
    mark_and_sweep();
    ASSERT_TRUE(consp(jump_value));
    EXPECT_EQ(fixnum_value(car(jump_value)), 7);
    Node* taken = jump_take();
    EXPECT_EQ(jump_value, nullptr);
    EXPECT_TRUE(consp(taken));

    Node *in = nullptr, *expr = nullptr;
    ProtectMark m = protect_push(&in, &expr);
    fill_stream(&in, "(catch 'done (throw 'done (list 1 2 3)))");
    int code = run_guarded([&] {
        ASSERT_TRUE(read_expr(in, &expr, false));
        expr = eval_form(expr);
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(consp(expr));
    EXPECT_EQ(fixnum_value(car(cdr(cdr(expr)))), 3);
    EXPECT_EQ(jump_value, nullptr);
    protect_restore(m);
}

#ifdef MORVA_CHECK_PROTECT
TEST(RootingDeathTest, ARestoreThatWouldAddEntriesEnds) {
    ensure_interpreter();
    Node* a = nullptr;
    ProtectMark m = protect_push(&a);
    EXPECT_DEATH(protect_restore(m - 5), "protect stack unbalanced");
    EXPECT_DEATH(protect_restore(protect_end + 1), "protect stack unbalanced");
    protect_restore(m);
}
#endif

#ifdef MORVA_CHECK_CELLS
// Each accessor reads a field of its own type only.
TEST(RootingDeathTest, AnAccessorOfAnotherTypeEnds) {
    ensure_interpreter();
    Node *fix = nullptr, *cons = nullptr;
    ProtectMark m = protect_push(&fix, &cons);
    fix = make_fixnum(5);
    cons = make_cons(fix, nullptr);
    EXPECT_DEATH(car(fix), "a FIXNUM node .* was read as one of type CONS");
    EXPECT_DEATH(symbol_value(cons), "a CONS node .* was read as one of type SYMBOL");
    EXPECT_DEATH(fixnum_value(cons), "was read as one of type FIXNUM");
    EXPECT_DEATH(vector_size(fix), "was read as one of type ARRAY");
    EXPECT_DEATH(string_text(fix), "was read as one of type STRING");
    EXPECT_EQ(fixnum_value(car(cons)), 5);
    protect_restore(m);
}
#endif

}  // namespace
