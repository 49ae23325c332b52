// The object system seen from inside: the exact lines of :SHOW, and the
// predefined classes surviving when their symbols are given other values.
#include <cstdio>
#include <string>
#include "eval/eval.h"
#include "io/reader.h"
#include "memory/symbols.h"
#include "objects/objects.h"
#include "support.h"
#include "text_stream.h"
#include "memory/globals.h"

namespace {

// (OBJECT-VARIABLES-ENTERED): T while the object step is part of symbol
// lookup.

// Reads and evaluates every expression of the text; returns the last value
// through the registered variable *out.
void eval_text(const char* text, Node** out) {
    Node* in = nullptr;
    ProtectMark m = protect_push(&in);
    fill_stream(&in, text);
    // The same variable holds first the expression read and then its value, so a registered *out
    // protects the form while it is being evaluated. The loop ends when read_expr finds no more
    // text.
    int code = run_guarded([&] {
        while (read_expr(in, out, false)) *out = eval_form(*out);
    });
    EXPECT_EQ(code, 0) << text;
    protect_restore(m);
}

std::string address(const Node* n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "#<Object: #%lx>",
                  static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(n)));
    return buf;
}

TEST(Objects, ShowWritesTheObjectItsClassAndEachVariable) {
    ensure_interpreter();
    Node *value = nullptr, *out = nullptr;
    ProtectMark m = protect_push(&value, &out);
    // SHOW-POINT3 is a subclass of SHOW-POINT that adds z to the inherited x and y. SHOW-OUT, a
    // cons of two NILs, is an empty unnamed stream that takes the output.
    eval_text("(setq show-point (class :new '(x y)))"
              "(setq show-point3 (class :new '(z) nil show-point))"
              "(setq show-q (show-point3 :new))"
              "(setq show-out (cons nil nil))"
              "(show-q :show show-out)",
              &value);
    Node* q = symbol_value(intern_static("SHOW-Q"));
    ASSERT_TRUE(objectp(q));
    // :SHOW returns the object it was sent to, and that was the last expression in the text.
    EXPECT_EQ(value, q);
    out = symbol_value(intern_static("SHOW-OUT"));
    // The object's own class comes first, so Z stands before the inherited X and Y. All three are
    // NIL because nothing has set them.
    std::string expected = "Object is " + address(q) + ", Class is " +
                           address(symbol_value(intern_static("SHOW-POINT3"))) +
                           "\n  Z = NIL\n  X = NIL\n  Y = NIL\n";
    EXPECT_EQ(drain_stream(out), expected);
    protect_restore(m);
}

TEST(Objects, ShowOfAClassListsTheSevenClassSlots) {
    ensure_interpreter();
    Node* value = nullptr;
    ProtectMark m = protect_push(&value);
    eval_text("(setq show-out (cons nil nil)) (object :show show-out)", &value);
    std::string text = drain_stream(symbol_value(intern_static("SHOW-OUT")));
    // The message list is checked only up to its opening parenthesis, so adding a method to OBJECT
    // does not break the test.
    std::string head = "Object is " + address(object_class) + ", Class is " +
                       address(class_class) + "\n  MESSAGES = (";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // OBJECT is the root of the classes: it has no superclass and no variables, so both counts are
    // 0.
    EXPECT_NE(text.find("\n  IVARS = NIL\n  CVARS = NIL\n  CVALS = NIL\n  SUPERCLASS = NIL\n"
                        "  IVARCNT = 0\n  IVARTOTAL = 0\n"),
              std::string::npos)
        << text;
    protect_restore(m);
}

TEST(Objects, PredefinedClassesOutliveTheirSymbols) {
    ensure_interpreter();
    Node* class_sym = intern_static("CLASS");
    Node* object_sym = intern_static("OBJECT");
    // These plain pointers are not registered with the collector, so they do not keep the classes
    // alive. They are there to put the symbols back at the end.
    Node* keep_class = class_class;
    Node* keep_object = object_class;
    set_symbol_value(class_sym, nullptr);
    set_symbol_value(object_sym, nullptr);
    // With both symbols at NIL, the classes survive only if something other than their symbols
    // keeps them reachable.
    for (int i = 0; i < 3; ++i) mark_and_sweep();
    // Allocate enough to reuse any cell the sweep freed.
    Node* junk = nullptr;
    ProtectMark m = protect_push(&junk);
    // The cells form one protected chain, so none is freed and used again within the loop. Had a
    // class cell been swept, it could be overwritten here and the checks below would see it.
    for (int i = 0; i < 20000; ++i) junk = make_cons_cdr(junk);
    junk = nullptr;
    protect_restore(m);
    ASSERT_TRUE(objectp(class_class));
    ASSERT_TRUE(objectp(object_class));
    // The two classes refer to each other: CLASS is an instance of itself and has OBJECT as its
    // superclass.
    EXPECT_EQ(object_slot(class_class, SLOT_CLASS), class_class);
    EXPECT_EQ(object_slot(class_class, SLOT_SUPERCLASS), object_class);
    EXPECT_TRUE(consp(object_slot(object_class, SLOT_MESSAGES)));
    EXPECT_STREQ(heap_check(), "");
    // The expression below looks up CLASS by name, so the symbols must have their values back
    // first.
    set_symbol_value(class_sym, keep_class);
    set_symbol_value(object_sym, keep_object);
    Node* value = nullptr;
    ProtectMark m2 = protect_push(&value);
    // A newly made class must still answer :CLASS with the very object that the symbol holds,
    // compared by identity.
    eval_text("(eq ((class :new '(a)) :class) class)", &value);
    EXPECT_EQ(value, s_true);
    protect_restore(m2);
}

}  // namespace
