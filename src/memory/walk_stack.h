// The walk stack: the pending work of every walker of Lisp data that is not
// the collector (the printer, EQUAL, SUBST and SUBLIS). Data may be nested
// to any depth in its cars and its array elements, deeper than the machine
// stack could follow by recursion, so each walker loops and keeps the
// places it must come back to here, in memory of its own that grows as
// needed up to WALK_STACK_LIMIT entries. (The collector needs no stack at
// all: it reverses pointers inside the nodes, because it must work when
// memory is short.)
//
// The stack is shared, like the protect stack: a walker takes walk_mark()
// on entry and gives back walk_restore(mark) on exit, and works only above
// its mark, so walks nest (a test function of SUBST may print, a break
// loop may open while a value is printed). A jump out of a walk restores
// the height its target context saved. The entries are not roots of the
// collector: a walker only keeps nodes that the data it walks still holds.
#pragma once
#include <cstddef>
#include <cstdint>
#include "memory/node.h"

inline constexpr std::size_t WALK_STACK_LIMIT = std::size_t{1} << 24;  // entries

struct WalkEntry {
    Node* node;           // the list cell or array being walked
    Node* other;          // EQUAL: the cell of the second tree
    std::intptr_t index;  // the printer: where in `node` the walk is
};

extern WalkEntry* walk_stack;
extern std::size_t walk_height;  // entries in use

using WalkMark = std::size_t;

inline WalkMark walk_mark() { return walk_height; }
void walk_restore(WalkMark mark);

// Pushes an entry. False, with nothing pushed, when the stack is at its
// limit or no memory is left for it to grow.
bool walk_grow();
extern std::size_t walk_capacity;
inline bool walk_push(Node* node, Node* other, std::intptr_t index) {
    if (walk_height == walk_capacity && !walk_grow()) [[unlikely]]
        return false;
    walk_stack[walk_height++] = WalkEntry{node, other, index};
    return true;
}

inline WalkEntry& walk_top() { return walk_stack[walk_height - 1]; }
inline void walk_pop() { --walk_height; }
