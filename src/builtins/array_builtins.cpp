// Arrays: MAKE-ARRAY and AREF. Sizes and indices are the low 16 bits of a
// FIXNUM read as a signed number; every element of a new array is NIL.
#include <cstdint>

#include "eval/args.h"
#include "builtins/symbols_strings.h"
#include "eval/errors.h"

// (MAKE-ARRAY size): a negative size is refused with "bad argument type"
// and the size given, as no array can have it.
Node* bi_make_array(Node* args) {
    Node* size = fetch_arg_of_type(NodeType::FIXNUM, args);
    check_no_more_args(args);
    std::int16_t n = fixnum_int16(size);
    if (n < 0) error_raise("bad argument type", size);
    return make_vector(n);
}

// (AREF array index)
Node* bi_aref(Node* args) {
    Node* array = fetch_arg_of_type(NodeType::ARRAY, args);
    Node* index = fetch_arg_of_type(NodeType::FIXNUM, args);
    check_no_more_args(args);
    std::int16_t i = fixnum_int16(index);
    if (i < 0 || i >= vector_size(array)) error_raise("array index out of bounds", index);
    return vector_element(array, i);
}
