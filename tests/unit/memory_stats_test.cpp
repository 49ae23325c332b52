// The MEM report and the growth rules of the heap.
#include <algorithm>
#include <string>
#include "memory/protect.h"
#include "io/stream.h"
#include "memory/symbols.h"
#include "support.h"
#include "memory/globals.h"

namespace {

// Captures what print_memory_stats writes by pointing *STANDARD-OUTPUT* at
// an unnamed stream.
std::string captured_stats() {
    Node* saved = symbol_value(s_standard_output);
    Node* queue = nullptr;
    // Registered before the cell is made, so that a collection while the report is being written
    // keeps the queue and the characters in it.
    ProtectMark m = protect_push(&queue);
    queue = make_cons(nullptr, nullptr);
    set_symbol_value(s_standard_output, queue);
    print_memory_stats();
    set_symbol_value(s_standard_output, saved);
    std::string text;
    // The car of the stream's head cell is the list of its characters, each held as a fixnum.
    for (Node* p = car(queue); p != nullptr; p = cdr(p)) text += static_cast<char>(fixnum_value(car(p)));
    protect_restore(m);
    return text;
}

TEST(MemoryStats, SixLinesInTheirFormats) {
    ensure_interpreter();
    mark_and_sweep();
    // A copy, because capturing the report allocates cells and so changes the live counters.
    MemoryStats before = mem;
    std::string text = captured_stats();
    // The capture itself allocated two cells per character after `before`.
    char expected[512];
    std::snprintf(expected, sizeof expected,
                  "Nodes:       %lld\nFree nodes:  %%\nSegments:    %lld\nAllocate:    %d\n",
                  static_cast<long long>(before.node_count),
                  static_cast<long long>(before.segment_count), before.alloc_count);
    std::string head(expected);
    // The "%%" above prints one '%' where the free count would stand. Cutting there compares the
    // node count and the "Free nodes:" label, but not the number, which the capture itself alters.
    std::string first = head.substr(0, head.find('%'));
    EXPECT_EQ(text.substr(0, first.size()), first);
    EXPECT_NE(text.find("\nSegments:    " + std::to_string(before.segment_count) + "\n"), std::string::npos);
    EXPECT_NE(text.find("\nAllocate:    " + std::to_string(before.alloc_count) + "\n"), std::string::npos);
    EXPECT_NE(text.find("\nTotal:       "), std::string::npos);
    EXPECT_NE(text.find("\nCollections: "), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
    EXPECT_GE(before.gc_count, 1);
}

TEST(MemoryStats, GcNeverAddsSegmentsAndAllocZeroStopsGrowth) {
    ensure_interpreter();
    std::int64_t segments = mem.segment_count;
    mark_and_sweep();
    EXPECT_EQ(mem.segment_count, segments);
    std::int16_t saved = mem.alloc_count;
    // With zero here the heap may not add segments when it runs out of cells.
    mem.alloc_count = 0;
    // Static so that the lambda can use it without a capture. As a registered root it keeps the
    // whole list reachable, so collections free none of its cells and the heap really fills up.
    static Node* hog;
    ProtectMark m = protect_push(&hog);
    int code = run_guarded([] {
        // Only the error jump ends this loop.
        for (;;) hog = make_cons(nullptr, hog);
    });
    EXPECT_EQ(code, CTX_ERROR);  // "insufficient node space" went to the error target
    EXPECT_EQ(mem.segment_count, segments);
    // Once hog is no longer a root, the sweep below can free the list.
    protect_restore(m);
    mem.alloc_count = saved;
    mark_and_sweep();
    // An empty string means that the check found nothing to report.
    EXPECT_STREQ(heap_check(), "");
}

}  // namespace
