// The PC built-ins of the console and text screen, and their registration
// together with the graphics built-ins.
#pragma once
#include "memory/node.h"

Node* bi_dos(Node* args);          // (DOS command)
Node* bi_get_key(Node* args);      // (GET-KEY)
Node* bi_set_cursor(Node* args);   // (SET-CURSOR row column)
Node* bi_clear(Node* args);        // (CLEAR)
Node* bi_clear_eol(Node* args);    // (CLEAR-EOL)
Node* bi_clear_eos(Node* args);    // (CLEAR-EOS)
Node* bi_insert_line(Node* args);  // (INSERT-LINE)
Node* bi_delete_line(Node* args);  // (DELETE-LINE)
Node* bi_insert_char(Node* args);  // (INSERT-CHAR)
Node* bi_delete_char(Node* args);  // (DELETE-CHAR)
Node* bi_set_inverse(Node* args);  // (SET-INVERSE flag)
