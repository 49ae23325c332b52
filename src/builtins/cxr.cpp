// The 30 car/cdr accessors. Each entry hands its path to walk_cxr: the
// letters between the C and the R of its name, read from right to left,
// so CADR walks "da" (a cdr, then a car).
#include "eval/args.h"
#include "builtins/lists.h"
#include "eval/errors.h"

// Walks the path from the one list argument. Running into NIL ends the walk
// with NIL; running into any other atom before the path is done is an error.
static Node* walk_cxr(Node* args, const char* path) {
    Node* value = fetch_arg_of_type(NodeType::CONS, args);
    check_no_more_args(args);
    for (const char* step = path; *step != '\0'; ++step) {
        if (!consp(value)) {
            if (value != nullptr) error_fail("bad argument");
            return nullptr;
        }
        value = *step == 'a' ? car(value) : cdr(value);
    }
    return value;
}

// (CAR list) ... (CDDDDR list)
Node* bi_car(Node* args) { return walk_cxr(args, "a"); }
Node* bi_cdr(Node* args) { return walk_cxr(args, "d"); }
Node* bi_caar(Node* args) { return walk_cxr(args, "aa"); }
Node* bi_cadr(Node* args) { return walk_cxr(args, "da"); }
Node* bi_cdar(Node* args) { return walk_cxr(args, "ad"); }
Node* bi_cddr(Node* args) { return walk_cxr(args, "dd"); }
Node* bi_caaar(Node* args) { return walk_cxr(args, "aaa"); }
Node* bi_caadr(Node* args) { return walk_cxr(args, "daa"); }
Node* bi_cadar(Node* args) { return walk_cxr(args, "ada"); }
Node* bi_caddr(Node* args) { return walk_cxr(args, "dda"); }
Node* bi_cdaar(Node* args) { return walk_cxr(args, "aad"); }
Node* bi_cdadr(Node* args) { return walk_cxr(args, "dad"); }
Node* bi_cddar(Node* args) { return walk_cxr(args, "add"); }
Node* bi_cdddr(Node* args) { return walk_cxr(args, "ddd"); }
Node* bi_caaaar(Node* args) { return walk_cxr(args, "aaaa"); }
Node* bi_caaadr(Node* args) { return walk_cxr(args, "daaa"); }
Node* bi_caadar(Node* args) { return walk_cxr(args, "adaa"); }
Node* bi_caaddr(Node* args) { return walk_cxr(args, "ddaa"); }
Node* bi_cadaar(Node* args) { return walk_cxr(args, "aada"); }
Node* bi_cadadr(Node* args) { return walk_cxr(args, "dada"); }
Node* bi_caddar(Node* args) { return walk_cxr(args, "adda"); }
Node* bi_cadddr(Node* args) { return walk_cxr(args, "ddda"); }
Node* bi_cdaaar(Node* args) { return walk_cxr(args, "aaad"); }
Node* bi_cdaadr(Node* args) { return walk_cxr(args, "daad"); }
Node* bi_cdadar(Node* args) { return walk_cxr(args, "adad"); }
Node* bi_cdaddr(Node* args) { return walk_cxr(args, "ddad"); }
Node* bi_cddaar(Node* args) { return walk_cxr(args, "aadd"); }
Node* bi_cddadr(Node* args) { return walk_cxr(args, "dadd"); }
Node* bi_cdddar(Node* args) { return walk_cxr(args, "addd"); }
Node* bi_cddddr(Node* args) { return walk_cxr(args, "dddd"); }
