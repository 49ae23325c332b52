// The built-in table and its registration.
#pragma once
#include <cstdint>
#include "builtins/library.h"
#include "memory/node.h"

// Every library's rows, in the order initialize enters them.
extern const BuiltinLibrary builtin_table;
// Enters a row: its name's value becomes a SUBR or FSUBR node.
void define_builtin(const BuiltinEntry& row);
void initialize();
Node* bi_exit(Node* args);  // (EXIT)

// The top level's own built-in.
inline constexpr BuiltinEntry toplevel_library[] = {
    {"EXIT", KIND_SUBR, bi_exit},
};
