// Name hashing, interning and property lists.
#include "memory/symbols.h"
#include "support.h"

namespace {

TEST(HashName, MatchesTheBucketTable) {
    // The byte 0xE9 is 233 unsigned but -23 as a signed char, and its expected bucket is 23, the
    // magnitude of the signed value.
    struct Case { const char* name; int bucket; } cases[] = {
        {"A", 65}, {"T", 84}, {"NIL", 23}, {"CAR", 188}, {"*OBARRAY*", 75},
        {"*UNBOUND*", 160}, {"SYMBOL-PLIST", 65}, {"\xe9", 23}, {"", 0},
    };
    for (auto& c : cases) EXPECT_EQ(hash_name(c.name, OBARRAY_SIZE), c.bucket) << c.name;
}

TEST(Intern, SameNameSameSymbolAndNilIsNull) {
    ensure_interpreter();
    EXPECT_EQ(intern("NIL", false), nullptr);
    // Case matters: only upper-case NIL is the null pointer, so the lower-case name must give a
    // real node.
    Node* lower = intern("nil", false);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(intern("nil", false), lower);
    Node* fresh = create_symbol("nil", false);
    EXPECT_NE(fresh, lower);
    EXPECT_EQ(symbol_value(intern(":KEY", false)), intern(":KEY", false));
    EXPECT_EQ(symbol_value(intern("UNSET-THING", false)), unbound_symbol);
}

TEST(Intern, LongNamesDifferingLateAreDistinct) {
    ensure_interpreter();
    std::string a(150, 'X'), b(150, 'X');
    // The names agree in their first 140 characters, so comparing only a shorter prefix would
    // merge them.
    b[140] = 'Y';
    EXPECT_NE(intern(a, false), intern(b, false));
    EXPECT_EQ(std::string(symbol_name(intern(a, false))), a);
}

}  // namespace
