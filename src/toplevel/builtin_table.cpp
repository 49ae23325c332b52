// The built-in table: every built-in function and special form, in the
// order in which initialize enters them (the order of the symbol table's
// buckets depends on it). Each library keeps its own rows beside its
// functions; the table is assembled from them here, at compile time, in the
// order below: a name of the order that no library has, or that two
// libraries have, does not compile. Rows that the order does not name follow
// it, library by library.
#include "toplevel/builtins.h"
#include <array>
#include <cstddef>
#include "builtins/arith.h"
#include "builtins/eval_forms.h"
#include "builtins/lists.h"
#include "builtins/symbols_strings.h"
#include "builtins/control.h"
#include "builtins/error_builtins.h"
#include "builtins/io_builtins.h"
#include "builtins/memory_builtins.h"
#include "pc/pc_builtins.h"

namespace {

constexpr BuiltinLibrary libraries[] = {
    evaluation_library, symbol_string_library, list_library, arithmetic_library, control_library,
    error_library,      io_library,            memory_library, toplevel_library,
    pc_library,  // named by no order: entered after all the others
};

constexpr const char* builtin_order[] = {
    "EVAL",
    "APPLY",
    "FUNCALL",
    "QUOTE",
    "FUNCTION",
    "BACKQUOTE",
    "LAMBDA",
    "SET",
    "SETQ",
    "SETF",
    "DEFUN",
    "DEFMACRO",
    "GENSYM",
    "MAKE-SYMBOL",
    "INTERN",
    "SYMBOL-NAME",
    "SYMBOL-VALUE",
    "SYMBOL-PLIST",
    "GET",
    "PUTPROP",
    "REMPROP",
    "HASH",
    "MAKE-ARRAY",
    "AREF",
    "CAR",
    "CDR",
    "CAAR",
    "CADR",
    "CDAR",
    "CDDR",
    "CAAAR",
    "CAADR",
    "CADAR",
    "CADDR",
    "CDAAR",
    "CDADR",
    "CDDAR",
    "CDDDR",
    "CAAAAR",
    "CAAADR",
    "CAADAR",
    "CAADDR",
    "CADAAR",
    "CADADR",
    "CADDAR",
    "CADDDR",
    "CDAAAR",
    "CDAADR",
    "CDADAR",
    "CDADDR",
    "CDDAAR",
    "CDDADR",
    "CDDDAR",
    "CDDDDR",
    "CONS",
    "LIST",
    "APPEND",
    "REVERSE",
    "LAST",
    "NTH",
    "NTHCDR",
    "MEMBER",
    "ASSOC",
    "SUBST",
    "SUBLIS",
    "REMOVE",
    "LENGTH",
    "MAPC",
    "MAPCAR",
    "MAPL",
    "MAPLIST",
    "RPLACA",
    "RPLACD",
    "NCONC",
    "DELETE",
    "ATOM",
    "SYMBOLP",
    "NUMBERP",
    "BOUNDP",
    "NULL",
    "NOT",
    "LISTP",
    "CONSP",
    "MINUSP",
    "ZEROP",
    "PLUSP",
    "EVENP",
    "ODDP",
    "EQ",
    "EQL",
    "EQUAL",
    "COND",
    "CASE",
    "AND",
    "OR",
    "LET",
    "LET*",
    "IF",
    "PROG",
    "PROG*",
    "PROG1",
    "PROG2",
    "PROGN",
    "GO",
    "RETURN",
    "DO",
    "DO*",
    "DOLIST",
    "DOTIMES",
    "CATCH",
    "THROW",
    "ERROR",
    "CERROR",
    "BREAK",
    "CLEAN-UP",
    "CONTINUE",
    "ERRSET",
    "BAKTRACE",
    "EVALHOOK",
    "TRUNCATE",
    "FLOAT",
    "+",
    "-",
    "*",
    "/",
    "1+",
    "1-",
    "REM",
    "MIN",
    "MAX",
    "ABS",
    "SIN",
    "COS",
    "TAN",
    "EXPT",
    "EXP",
    "SQRT",
    "RANDOM",
    "BIT-AND",
    "BIT-IOR",
    "BIT-XOR",
    "BIT-NOT",
    "<",
    "<=",
    "=",
    "/=",
    ">=",
    ">",
    "STRCAT",
    "SUBSTR",
    "STRING",
    "CHAR",
    "READ",
    "PRINT",
    "PRIN1",
    "PRINC",
    "TERPRI",
    "FLATSIZE",
    "FLATC",
    "OPENI",
    "OPENO",
    "CLOSE",
    "READ-CHAR",
    "PEEK-CHAR",
    "WRITE-CHAR",
    "READ-LINE",
    "LOAD",
    "GC",
    "EXPAND",
    "ALLOC",
    "MEM",
    "TYPE-OF",
    "EXIT",
};

constexpr std::size_t row_count() {
    std::size_t n = 0;
    for (BuiltinLibrary lib : libraries) n += lib.size();
    return n;
}

constexpr bool same_name(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) ++a, ++b;
    return *a == *b;
}

// The rows of all libraries one after another; a row is told apart by its
// place there, as one function may stand in two rows (NULL and NOT).
constexpr std::array<BuiltinEntry, row_count()> all_rows() {
    std::array<BuiltinEntry, row_count()> rows{};
    std::size_t n = 0;
    for (BuiltinLibrary lib : libraries)
        for (const BuiltinEntry& row : lib) rows[n++] = row;
    return rows;
}

constexpr std::array<BuiltinEntry, row_count()> assemble() {
    constexpr auto rows = all_rows();
    std::array<BuiltinEntry, row_count()> table{};
    std::array<bool, row_count()> taken{};
    std::size_t filled = 0;
    for (const char* name : builtin_order) {
        std::size_t found = rows.size();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (same_name(name, rows[i].name)) {
                if (found != rows.size() || taken[i]) throw "a built-in is named twice";
                found = i;
            }
        if (found == rows.size()) throw "a built-in of the order is in no library";
        taken[found] = true;
        table[filled++] = rows[found];
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (taken[i]) continue;
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (k != i && same_name(rows[i].name, rows[k].name)) throw "a built-in is named twice";
        table[filled++] = rows[i];
    }
    return table;
}

constexpr auto builtin_rows = assemble();

}  // namespace

constinit const BuiltinLibrary builtin_table{builtin_rows};
