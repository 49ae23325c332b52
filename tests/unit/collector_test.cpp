// The collector: reclaiming garbage, keeping what the roots reach, marking
// long and deep structures without the machine stack, and byte accounting.
#include <fcntl.h>
#include <algorithm>
#include <cstring>
#include "builtins/io_builtins.h"
#include "memory/protect.h"
#include "memory/symbols.h"
#include "support.h"

namespace {

bool fcntl_is_open(int fd) { return fcntl(fd, F_GETFD) != -1; }

TEST(Collector, KeepsProtectedAndReclaimsGarbage) {
    ensure_interpreter();
    Node *kept = nullptr, *num = nullptr;
    ProtectMark m = protect_push(&kept, &num);
    for (int i = 0; i < 100; ++i) {
        num = make_fixnum(i);
        kept = make_cons(num, kept);
    }
    num = nullptr;
    for (int i = 0; i < 5000; ++i) make_cons(nullptr, nullptr);  // garbage
    mark_and_sweep();
    EXPECT_STREQ(heap_check(), "");
    int n = 99;
    for (Node* p = kept; p != nullptr; p = cdr(p), --n) {
        ASSERT_TRUE(fixnump(car(p)));
        EXPECT_EQ(fixnum_value(car(p)), n);
    }
    EXPECT_EQ(n, -1);
    std::int64_t free_before = mem.free_count;
    kept = nullptr;
    mark_and_sweep();
    EXPECT_GE(mem.free_count, free_before + 200);
    protect_restore(m);
}

// A list a million cells long, and a million conses nested through their
// cars, are marked by pointer reversal: a recursive marker would overflow.
TEST(Collector, MarksLongAndDeepStructuresWithoutStack) {
#ifdef MORVA_GC_STRESS
    GTEST_SKIP() << "a million allocations, each collecting, is too slow here";
#endif
    ensure_interpreter();
    std::int16_t saved_alloc = mem.alloc_count;
    mem.alloc_count = 30000;  // grow in large steps: this test is about marking
    Node *longlist = nullptr, *deep = nullptr;
    ProtectMark m = protect_push(&longlist, &deep);
    for (int i = 0; i < 1000000; ++i) longlist = make_cons(nullptr, longlist);
    for (int i = 0; i < 1000000; ++i) deep = make_cons(deep, nullptr);
    mark_and_sweep();
    EXPECT_STREQ(heap_check(), "");
    int count = 0;
    for (Node* p = longlist; p != nullptr; p = cdr(p)) ++count;
    EXPECT_EQ(count, 1000000);
    count = 0;
    for (Node* p = deep; p != nullptr; p = car(p)) ++count;
    EXPECT_EQ(count, 1000000);
    protect_restore(m);
    mark_and_sweep();
    mem.alloc_count = saved_alloc;
}

// Arrays and objects nested a million deep through their last element, with
// a cons and a string beside it at every level, are marked in constant
// space too, and every field the walk reversed holds its value again.
TEST(Collector, MarksDeeplyNestedArraysAndObjectsWithoutStack) {
#ifdef MORVA_GC_STRESS
    GTEST_SKIP() << "a million allocations, each collecting, is too slow here";
#endif
    ensure_interpreter();
    std::int16_t saved_alloc = mem.alloc_count;
    mem.alloc_count = 30000;
    Node *deep = nullptr, *level = nullptr;
    ProtectMark m = protect_push(&deep, &level);
    const int depth = 1000000;
    for (int i = 0; i < depth; ++i) {
        level = i % 2 == 0 ? make_vector(3) : make_object(nullptr, 2);
        set_vector_element(level, 0, make_cons(nullptr, nullptr));
        set_vector_element(level, 1, make_string("x"));
        set_vector_element(level, 2, deep);
        deep = level;
    }
    level = nullptr;
    for (int pass = 0; pass < 2; ++pass) {
        mark_and_sweep();
        EXPECT_STREQ(heap_check(), "");
    }
    int count = 0;
    for (Node* p = deep; p != nullptr; p = vector_element(p, 2), ++count) {
        ASSERT_TRUE(consp(vector_element(p, 0)));
        ASSERT_TRUE(stringp(vector_element(p, 1)));
        ASSERT_STREQ(string_text(vector_element(p, 1)), "x");
    }
    EXPECT_EQ(count, depth);
    protect_restore(m);
    mark_and_sweep();
    mem.alloc_count = saved_alloc;
}

TEST(Collector, ReleasesStringTextAndCountsBytes) {
    ensure_interpreter();
    mark_and_sweep();
    std::int64_t before = mem.total_bytes;
    Node* s = nullptr;
    ProtectMark m = protect_push(&s);
    s = make_string("twelve chars");
    EXPECT_EQ(mem.total_bytes, before + 13);
    protect_restore(m);
    mark_and_sweep();
    EXPECT_EQ(mem.total_bytes, before);
}

TEST(Collector, ClosesFilesOfDeadFileNodes) {
    ensure_interpreter();
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    int fd = fileno(f);
    make_file(f);  // garbage at once
    mark_and_sweep();
    EXPECT_EQ(fcntl_is_open(fd), false);
}

TEST(Collector, SymbolsStayInternedAcrossCollections) {
    ensure_interpreter();
    Node* a = intern("SOME-FRESH-NAME", false);
    mark_and_sweep();
    EXPECT_EQ(intern("SOME-FRESH-NAME", false), a);
    EXPECT_STREQ(symbol_name(a), "SOME-FRESH-NAME");
}

TEST(Collector, ProtectStackOverflowReachesErrorTarget) {
    ensure_interpreter();
    static Node* vars[1100];
    ProtectMark m = protect_top;
    int code = run_guarded([] {
        for (auto& v : vars) protect_push(&v);
    });
    EXPECT_EQ(code, CTX_ERROR);
    EXPECT_EQ(protect_top, m);
}

// A node that was not registered and was freed by a collection is caught at
// its first use through an accessor.
#ifdef MORVA_CHECK_CELLS
TEST(CollectorDeathTest, AFreedCellIsCaughtAtItsFirstUse) {
    ensure_interpreter();
    Node* lost = make_cons(nullptr, nullptr);  // held by nothing the collector sees
    mark_and_sweep();
    EXPECT_DEATH(car(lost), "a freed cell .* was used");
}
#endif

// Garbage text alone starts collections: the storage held stays within a
// bound however much text is made.
TEST(Collector, StringStorageTakenStartsCollections) {
    ensure_interpreter();
    mark_and_sweep();
    std::int64_t before = mem.total_bytes;
    std::int64_t collections = mem.gc_count;
    std::int64_t most = 0;
    for (int i = 0; i < 2000; ++i) {
        make_empty_string(100000);  // 200 MB in all, garbage at once
        most = std::max(most, mem.total_bytes - before);
    }
    EXPECT_LT(most, std::int64_t{16} << 20);
    EXPECT_GE(mem.gc_count - collections, 10);
    mark_and_sweep();
    EXPECT_STREQ(heap_check(), "");
}

// READ-LINE of a line of a million characters asks for string space a
// number of times that grows with the logarithm of the length, not with
// the length: copying the line as it grows is linear in all.
TEST(Collector, ReadLineOfAMillionCharactersAsksForLittleSpace) {
    ensure_interpreter();
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 1000000; ++i) std::fputc('a', f);
    std::fputs("\nrest\n", f);
    std::rewind(f);
    Node *file = nullptr, *args = nullptr, *line = nullptr;
    ProtectMark m = protect_push(&file, &args, &line);
    file = make_file(f);
    args = make_cons(file, nullptr);
    memory_fail_requests(0);  // counts from here
    EXPECT_EQ(run_guarded([&] { line = bi_read_line(args); }), 0);
    EXPECT_LT(memory_requests_made(), 40);
    ASSERT_TRUE(stringp(line));
    EXPECT_EQ(std::strlen(string_text(line)), 1000000u);
    EXPECT_EQ(run_guarded([&] { line = bi_read_line(args); }), 0);
    EXPECT_STREQ(string_text(line), "rest");
    protect_restore(m);
    mark_and_sweep();
    EXPECT_STREQ(heap_check(), "");
}

}  // namespace
