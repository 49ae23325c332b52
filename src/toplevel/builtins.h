// The built-in table and its registration.
#pragma once
#include <cstdint>
#include "builtins/library.h"
#include "memory/node.h"

extern const BuiltinEntry builtin_table[];
void define_builtin(const char* name, std::int16_t kind, SubrFn entry);
void initialize();
Node* bi_exit(Node* args);  // (EXIT)
