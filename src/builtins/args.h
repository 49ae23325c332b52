// How every built-in takes its arguments: fetches from the front of the
// argument list, each checking presence and type, then check_no_more_args.
// Also the :TEST/:TEST-NOT pair and the three equality relations.
#pragma once
#include "memory/node.h"

Node* fetch_arg(Node*& cursor);
Node* fetch_arg_of_type(NodeType t, Node*& cursor);
Node* fetch_evaluated_arg(Node*& cursor);
Node* fetch_evaluated_arg_of_type(NodeType t, Node*& cursor);
Node* fetch_stream_arg(Node*& cursor);
void check_no_more_args(Node* cursor);

struct TestSelection {
    Node* function;
    bool expected;
};
TestSelection fetch_test_keyword(Node*& cursor);
bool apply_test(Node* a, Node* b, Node* function);

bool nodes_eq(Node* a, Node* b);
bool nodes_eql(Node* a, Node* b);
bool nodes_equal(Node* a, Node* b);
bool eql_member(Node* key, Node* list);
