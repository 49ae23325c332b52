// The object system's start-up. Until classes and messages exist, only the
// symbol SELF is made, unbound, so that lookups take their ordinary path.
#include "objects/objects.h"
#include "memory/symbols.h"
#include "toplevel/globals.h"

void objects_init() { s_self = intern_static("SELF"); }
