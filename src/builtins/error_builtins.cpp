// The error and hook built-ins: ERROR, CERROR and BREAK signal; CLEAN-UP
// and CONTINUE leave a break loop; ERRSET catches the errors that reach it;
// EVALHOOK evaluates a form with given hooks and environment.
#include "eval/args.h"
#include "eval/context.h"
#include "builtins/error_builtins.h"
#include "memory/env_census.h"
#include "eval/errors.h"
#include "eval/eval.h"
#include "memory/protect.h"
#include "memory/collector.h"
#include "memory/symbols.h"
#include "memory/globals.h"

// The message strings stay in this call's argument list, which our caller
// keeps registered for as long as the break loop runs on top of us.

// (ERROR message [value])
Node* bi_error(Node* args) {
    Node* message = fetch_arg_of_type(NodeType::STRING, args);
    Node* value = args != nullptr ? fetch_arg(args) : unbound_symbol;
    check_no_more_args(args);
    error_raise(string_text(message), value);
}

// (CERROR continue-message message [value])
Node* bi_cerror(Node* args) {
    Node* cont = fetch_arg_of_type(NodeType::STRING, args);
    Node* message = fetch_arg_of_type(NodeType::STRING, args);
    Node* value = args != nullptr ? fetch_arg(args) : unbound_symbol;
    check_no_more_args(args);
    error_continuable(string_text(cont), string_text(message), value);
    return nullptr;
}

// (BREAK [message [value]])
Node* bi_break(Node* args) {
    const char* message = "**BREAK**";
    Node* value = unbound_symbol;
    if (args != nullptr) {
        message = string_text(fetch_arg_of_type(NodeType::STRING, args));
        if (args != nullptr) value = fetch_arg(args);
    }
    check_no_more_args(args);
    error_break(message, value);
    return nullptr;
}

// (CLEAN-UP)
Node* bi_clean_up(Node* args) {
    check_no_more_args(args);
    jump_clean_up();
}

// (CONTINUE)
Node* bi_continue(Node* args) {
    check_no_more_args(args);
    jump_continue();
}

// (ERRSET form [print-flag]) -- the flag is taken as written, unevaluated.
Node* bi_errset(Node* args) {
    // The flag is held: the form may cut it out of the program.
    Node *result = nullptr, *print_flag = nullptr;
    ProtectMark m = protect_push(&result, &print_flag);
    Node* form = fetch_arg(args);
    print_flag = args != nullptr ? fetch_arg(args) : s_true;
    check_no_more_args(args);
    Context ctx;
    context_begin(&ctx, CTX_ERROR, print_flag);
    int code = context_run(&ctx, [&] {
        result = eval_form(form);
        result = make_cons_car(result);
    });
    context_end(&ctx);
    if (code != 0) result = nullptr;
    protect_restore(m);
    return result;
}

// (EVALHOOK form eval-hook apply-hook [environment])
Node* bi_evalhook(Node* args) {
    Node* form = fetch_arg(args);
    Node* eval_hook = fetch_arg(args);
    Node* apply_hook = fetch_arg(args);
    Node* env = args != nullptr ? fetch_arg(args) : current_env;
    check_no_more_args(args);
    if (env != current_env) census_distrust();  // an environment from the program
    Node *saved_eval = nullptr, *saved_apply = nullptr, *saved_env = nullptr;
    ProtectMark m = protect_push(&saved_eval, &saved_apply, &saved_env);
    saved_eval = symbol_value(s_evalhook);
    saved_apply = symbol_value(s_applyhook);
    saved_env = current_env;
    set_symbol_value(s_evalhook, eval_hook);
    set_symbol_value(s_applyhook, apply_hook);
    current_env = env;
    Node* value = eval_no_hook(form);
    set_symbol_value(s_evalhook, saved_eval);
    set_symbol_value(s_applyhook, saved_apply);
    current_env = saved_env;
    protect_restore(m);
    return value;
}
