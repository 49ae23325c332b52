// The protect stack: addresses of node variables of running functions that
// the collector treats as roots. It grows downward; the live entries run
// from protect_top up to protect_end, the storage from protect_base.
// Overflow sends "evaluation stack overflow" straight to the nearest error
// target.
//
// Two ways to register, each one statement:
//   protect_push(&a, &b)   for variables that are to start as NIL: sets them
//   protect_hold(&a, &b)   for variables that already hold their values:
//                          keeps them
// Every registration is undone on its own path by protect_restore(mark)
// with the mark the first registration of the function returned (a jump
// undoes it only for the frames it leaves). In the debug and stress builds a
// restore is checked to drop entries, never to add them.
//
// Its size is fixed for the run: PROTECT_SIZE entries, or the count --stack
// gives, set at start-up before anything is registered.
#pragma once
#include <type_traits>
#include "memory/node.h"

inline constexpr int PROTECT_SIZE = 1000;  // entries unless --stack says otherwise

extern Node*** protect_top;
extern Node*** protect_base;
extern Node*** protect_end;

// Gives the protect stack `entries` entries (1 or more). Only at start-up,
// before the first registration; false when the memory cannot be had.
bool protect_set_size(long entries);
// The size of the protect stack's storage in bytes.
long protect_bytes();

using ProtectMark = Node***;

[[noreturn]] void protect_overflow();

#if defined(MORVA_GC_STRESS) || !defined(NDEBUG)
#define MORVA_CHECK_PROTECT 1
// Ends the program: a restore to `mark` would add entries to the stack or
// leave its storage, or the stack is not at `mark` where it must be.
[[noreturn]] void protect_fault(ProtectMark mark);
#endif

// Registers the variables in the order given, keeping their values. The
// room for all of them is checked once: when it is short, none is
// registered and the overflow is signalled (the error target resets the
// stack anyway). The reference build checks before each one.
template <class... T>
inline ProtectMark protect_hold(T... addrs) {
    static_assert((std::is_same_v<T, Node**> && ...), "protect_hold takes addresses of Node* variables");
    ProtectMark mark = protect_top;
#ifdef MORVA_REFERENCE
    auto hold_one = [](Node** addr) {
        if (protect_top == protect_base) protect_overflow();
        *--protect_top = addr;
    };
    (hold_one(addrs), ...);
#else
    constexpr long count = static_cast<long>(sizeof...(T));
    if (protect_top < protect_base + count) [[unlikely]]
        protect_overflow();
    Node*** p = protect_top;
    ((*--p = addrs), ...);
    protect_top = p;
#endif
    return mark;
}

// Registers the variables in the order given and sets each to NIL (in the
// reference build each as it is registered).
template <class... T>
inline ProtectMark protect_push(T... addrs) {
#ifdef MORVA_REFERENCE
    ProtectMark mark = protect_top;
    auto push_one = [](Node** addr) {
        protect_hold(addr);
        *addr = nullptr;
    };
    (push_one(addrs), ...);
    return mark;
#else
    // As protect_hold, each variable set as it is registered: the evaluator's
    // hot paths compile best this way.
    static_assert((std::is_same_v<T, Node**> && ...), "protect_push takes addresses of Node* variables");
    constexpr long count = static_cast<long>(sizeof...(T));
    ProtectMark mark = protect_top;
    if (protect_top < protect_base + count) [[unlikely]]
        protect_overflow();
    Node*** p = protect_top;
    ((*--p = addrs, *addrs = nullptr), ...);
    protect_top = p;
    return mark;
#endif
}

// In the checking builds: ends the program unless the stack is at `mark`
// (the top level checks after each expression that nothing stayed behind).
inline void protect_check_at(ProtectMark mark) {
#ifdef MORVA_CHECK_PROTECT
    if (protect_top != mark) [[unlikely]]
        protect_fault(mark);
#else
    (void)mark;
#endif
}

inline void protect_restore(ProtectMark mark) {
#ifdef MORVA_CHECK_PROTECT
    if (mark < protect_top || mark > protect_end) [[unlikely]]
        protect_fault(mark);
#endif
    protect_top = mark;
}
