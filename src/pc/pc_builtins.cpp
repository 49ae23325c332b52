// The PC library: its 17 built-ins, all SUBRs, in their fixed order.
#include "pc/console.h"
#include "pc/graphics.h"
#include "pc/screen_builtins.h"
#include "pc/pc_builtins.h"

namespace {

// Binds each built-in's name to the C++ function that runs it, in a file-local table handed out
// through pc_library. Position matters, since the entries are entered in this order.
const BuiltinEntry pc_builtins[] = {
    {"DOS", KIND_SUBR, bi_dos},
    {"GET-KEY", KIND_SUBR, bi_get_key},
    {"SET-CURSOR", KIND_SUBR, bi_set_cursor},
    {"CLEAR", KIND_SUBR, bi_clear},
    {"CLEAR-EOL", KIND_SUBR, bi_clear_eol},
    {"CLEAR-EOS", KIND_SUBR, bi_clear_eos},
    {"INSERT-LINE", KIND_SUBR, bi_insert_line},
    {"DELETE-LINE", KIND_SUBR, bi_delete_line},
    {"INSERT-CHAR", KIND_SUBR, bi_insert_char},
    {"DELETE-CHAR", KIND_SUBR, bi_delete_char},
    {"SET-INVERSE", KIND_SUBR, bi_set_inverse},
    {"LINE", KIND_SUBR, bi_line},
    {"POINT", KIND_SUBR, bi_point},
    {"CIRCLE", KIND_SUBR, bi_circle},
    {"ASPECT-RATIO", KIND_SUBR, bi_aspect_ratio},
    {"COLORS", KIND_SUBR, bi_colors},
    {"MODE", KIND_SUBR, bi_mode},
};
// Stops the build when an entry is added or dropped without updating the count; two swapped
// entries still pass.
static_assert(sizeof pc_builtins / sizeof pc_builtins[0] == 17);

}  // namespace

// constinit rejects an initializer that needs run-time code, so start-up order across files cannot
// matter.
constinit const BuiltinLibrary pc_library{pc_builtins};
