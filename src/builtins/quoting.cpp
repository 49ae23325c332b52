// The quoting forms.
#include "builtins/args.h"
#include "builtins/eval_forms.h"

// (QUOTE form)
Node* bi_quote(Node* args) {
    Node* form = fetch_arg(args);
    check_no_more_args(args);
    return form;
}
