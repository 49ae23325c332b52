// The error and hook built-ins.
#pragma once
#include "memory/node.h"

Node* bi_error(Node* args);
Node* bi_cerror(Node* args);
Node* bi_break(Node* args);
Node* bi_clean_up(Node* args);
Node* bi_continue(Node* args);
Node* bi_errset(Node* args);
Node* bi_evalhook(Node* args);
