// The protect stack: addresses of node variables of running functions that
// the collector treats as roots. It grows downward; the live entries run
// from protect_top up to protect_end, the storage from protect_base.
// Registering sets the variable to NIL. Overflow sends "evaluation stack
// overflow" straight to the nearest error target.
//
// Its size is fixed for the run: PROTECT_SIZE entries, or the count --stack
// gives, set at start-up before anything is registered.
#pragma once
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

// Registers the variables in the order given, setting each to NIL. The room
// for all of them is checked once: when it is short, none is registered and
// the overflow is signalled (the error target resets the stack anyway). The
// reference build checks before each one.
template <class... T>
inline ProtectMark protect_push(T... addrs) {
    ProtectMark mark = protect_top;
#ifdef MORVA_REFERENCE
    auto push_one = [](Node** addr) {
        if (protect_top == protect_base) protect_overflow();
        *--protect_top = addr;
        *addr = nullptr;
    };
    (push_one(addrs), ...);
#else
    constexpr long count = static_cast<long>(sizeof...(T));
    if (protect_top - protect_base < count) [[unlikely]]
        protect_overflow();
    Node*** p = protect_top;
    ((*--p = addrs, *addrs = nullptr), ...);
    protect_top = p;
#endif
    return mark;
}

inline void protect_restore(ProtectMark mark) { protect_top = mark; }
