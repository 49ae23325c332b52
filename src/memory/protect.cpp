// The protect stack's storage and its overflow. The default storage is a
// static array; a size given at start-up is allocated once and kept for the
// run.
#include "memory/protect.h"
#include <cstdio>
#include <cstdlib>
#include "memory/memory_hooks.h"

namespace {
Node** default_storage[PROTECT_SIZE];
}

Node*** protect_base = default_storage;
Node*** protect_end = default_storage + PROTECT_SIZE;
Node*** protect_top = protect_end;

bool protect_set_size(long entries) {
    if (entries < 1) return false;
    if (entries == PROTECT_SIZE) return true;
    auto* storage = static_cast<Node***>(std::calloc(static_cast<std::size_t>(entries), sizeof(Node**)));
    if (storage == nullptr) return false;
    protect_base = storage;
    protect_end = storage + entries;
    protect_top = protect_end;
    return true;
}

long protect_bytes() { return static_cast<long>((protect_end - protect_base) * sizeof(Node**)); }

void protect_overflow() { memory_signal("evaluation stack overflow"); }

#ifdef MORVA_CHECK_PROTECT
void protect_fault(ProtectMark mark) {
    std::fprintf(stderr, "internal error: protect stack unbalanced: %ld entries in use, %ld wanted (of %ld)\n",
                 static_cast<long>(protect_end - protect_top), static_cast<long>(protect_end - mark),
                 static_cast<long>(protect_end - protect_base));
    std::abort();
}
#endif
