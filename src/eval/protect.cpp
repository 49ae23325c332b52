// The protect stack's storage and its overflow.
#include "eval/protect.h"
#include "eval/errors.h"

Node** protect_stack[PROTECT_SIZE];
Node*** protect_top = protect_stack + PROTECT_SIZE;

void protect_overflow() { error_signal("evaluation stack overflow"); }
