// The PC library: the console, screen, graphics and DOS built-ins.
#pragma once
#include "builtins/library.h"

extern const BuiltinLibrary pc_library;
