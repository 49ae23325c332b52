// The input/output built-ins and the file loader.
#pragma once
#include "memory/node.h"

Node* bi_read(Node* args);
Node* bi_print(Node* args);
Node* bi_prin1(Node* args);
Node* bi_princ(Node* args);
Node* bi_terpri(Node* args);
Node* bi_flatsize(Node* args);
Node* bi_flatc(Node* args);
Node* bi_openi(Node* args);
Node* bi_openo(Node* args);
Node* bi_close(Node* args);
Node* bi_read_char(Node* args);
Node* bi_peek_char(Node* args);
Node* bi_write_char(Node* args);
Node* bi_read_line(Node* args);
Node* bi_load(Node* args);

// Loads a file of expressions; true when it was read to its end.
bool load_file(const char* name, bool verbose, bool print);
