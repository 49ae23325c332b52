// The PC library: the console, screen, graphics and DOS built-ins, all
// SUBRs, entered after the system's own in this order.
#pragma once
#include "builtins/library.h"
#include "pc/console.h"
#include "pc/graphics.h"
#include "pc/screen_builtins.h"

inline constexpr BuiltinEntry pc_library[] = {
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
