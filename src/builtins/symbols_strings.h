// Symbols, property lists, HASH, arrays and strings.
#pragma once
#include "memory/node.h"

Node* bi_gensym(Node* args);
Node* bi_make_symbol(Node* args);
Node* bi_intern(Node* args);
Node* bi_symbol_name(Node* args);
Node* bi_symbol_value(Node* args);
Node* bi_symbol_plist(Node* args);
Node* bi_get(Node* args);
Node* bi_putprop(Node* args);
Node* bi_remprop(Node* args);
Node* bi_hash(Node* args);
Node* bi_make_array(Node* args);
Node* bi_aref(Node* args);
Node* bi_strcat(Node* args);
Node* bi_substr(Node* args);
Node* bi_string(Node* args);
Node* bi_char(Node* args);
