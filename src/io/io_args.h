// The optional stream argument of the input/output built-ins.
#pragma once
#include "memory/node.h"

// Fetches the stream argument when one is given (NIL, an open FILE node or
// an unnamed stream, as fetch_stream_arg checks); when it is absent, the
// global value of the default symbol (*STANDARD-INPUT* or
// *STANDARD-OUTPUT*), which must itself be NIL, a CONS or a FILE node:
// anything else gives "bad argument type" with that value.
Node* fetch_optional_stream(Node*& args, Node* default_symbol);
