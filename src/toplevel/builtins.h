// The built-in table and its registration.
#pragma once
#include <cstdint>
#include "memory/node.h"

struct BuiltinEntry {
    const char* name;
    std::int16_t kind;  // 1 SUBR, 2 FSUBR
    SubrFn entry;
};

inline constexpr std::int16_t KIND_SUBR = 1;
inline constexpr std::int16_t KIND_FSUBR = 2;

extern const BuiltinEntry builtin_table[];
void define_builtin(const char* name, std::int16_t kind, SubrFn entry);
void initialize();
Node* bi_exit(Node* args);  // (EXIT)
