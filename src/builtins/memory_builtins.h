// The memory library's rows: the built-ins of collection, space and TYPE-OF,
// declared beside the collector and the nodes they serve.
#pragma once
#include "builtins/library.h"
#include "memory/collector.h"
#include "memory/node.h"

// The memory library: collection, space and TYPE-OF.
inline constexpr BuiltinEntry memory_library[] = {
    {"GC", KIND_SUBR, bi_gc},
    {"EXPAND", KIND_SUBR, bi_expand},
    {"ALLOC", KIND_SUBR, bi_alloc},
    {"MEM", KIND_SUBR, bi_mem},
    {"TYPE-OF", KIND_SUBR, bi_type_of},
};
