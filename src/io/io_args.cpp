// The optional stream argument of the input/output built-ins.
#include "io/io_args.h"
#include "builtins/args.h"
#include "eval/errors.h"

Node* fetch_optional_stream(Node*& args, Node* default_symbol) {
    if (consp(args)) return fetch_stream_arg(args);
    Node* s = symbol_value(default_symbol);
    if (s != nullptr && !consp(s) && !filep(s)) error_raise("bad argument type", s);
    return s;
}
