// A library of built-ins is a table of rows, kept beside its functions: each
// row names a built-in, says whether it is a SUBR (arguments evaluated) or an
// FSUBR (the unevaluated form), gives its function and the facts about it
// that other parts of the system ask (flags). The start-up code enters every
// library's rows into the symbol table; a SUBR or FSUBR node keeps its row's
// flags (subr_flags).
#pragma once
#include <cstdint>
#include <span>
#include "memory/node.h"

struct BuiltinEntry {
    const char* name;
    std::int16_t kind;  // 1 SUBR, 2 FSUBR
    SubrFn entry;
    std::uint16_t flags = 0;
};

// The built-in can make a closure over the environment in force (LAMBDA,
// FUNCTION, DEFUN, DEFMACRO; EVALHOOK installs one of the program's).
inline constexpr std::uint16_t BUILTIN_MAKES_CLOSURE = 1;

inline constexpr std::int16_t KIND_SUBR = 1;
inline constexpr std::int16_t KIND_FSUBR = 2;

using BuiltinLibrary = std::span<const BuiltinEntry>;
