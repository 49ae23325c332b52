// A library of built-ins is a table of rows, kept beside its functions: each
// row names a built-in, says whether it is a SUBR (arguments evaluated) or an
// FSUBR (the unevaluated form), and gives its function. The start-up code
// enters every library's rows into the symbol table.
#pragma once
#include <cstdint>
#include <span>
#include "memory/node.h"

struct BuiltinEntry {
    const char* name;
    std::int16_t kind;  // 1 SUBR, 2 FSUBR
    SubrFn entry;
};

inline constexpr std::int16_t KIND_SUBR = 1;
inline constexpr std::int16_t KIND_FSUBR = 2;

using BuiltinLibrary = std::span<const BuiltinEntry>;
