// The walk stack's storage: it doubles when full, and a stack that a very
// deep walk made large is given back once no walk is under way.
#include "memory/walk_stack.h"
#include <cstdlib>

WalkEntry* walk_stack = nullptr;
std::size_t walk_height = 0;
std::size_t walk_capacity = 0;

static constexpr std::size_t WALK_STACK_KEPT = 4096;  // entries kept between walks

bool walk_grow() {
    if (walk_capacity >= WALK_STACK_LIMIT) return false;
    std::size_t bigger = walk_capacity == 0 ? 256 : walk_capacity * 2;
    void* p = std::realloc(walk_stack, bigger * sizeof(WalkEntry));
    if (p == nullptr) return false;
    walk_stack = static_cast<WalkEntry*>(p);
    walk_capacity = bigger;
    return true;
}

void walk_restore(WalkMark mark) {
    walk_height = mark;
    if (mark == 0 && walk_capacity > WALK_STACK_KEPT) {
        std::free(walk_stack);
        walk_stack = nullptr;
        walk_capacity = 0;
    }
}
