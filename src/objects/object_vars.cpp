// Instance and class variables as seen by symbol lookup and assignment.
//
// While a method runs, its frame binds SELF to the receiver and MSGCLASS to
// the class where the method was found. A symbol is then first searched
// among the instance variables and class variables of MSGCLASS and its
// superclasses; what is found there takes precedence over every binding.
//
// This step would come before every variable lookup of the program, so it
// is kept out of the way of code that runs outside methods:
//
// - The step is entered into symbol lookup only while it can answer: while a
//   method is running (an activation of invoke_method is on the machine
//   stack), or for good once a closure may have carried a method's frame
//   out of the method (a closure-making form evaluated in a method's
//   environment, or an evaluation hook that receives it). Activations left
//   by a jump are recognised from the protect stack, whose top a jump
//   restores to a point above their registrations.
// - Where it is entered, it first decides whether the current environment
//   is a method's: a method frame has no outer environment and SELF is its
//   first binding, which stays its last as later bindings go in front. So
//   the step applies when SELF has an object as its global value, or when
//   the outermost frame of current_env has SELF as its last binding. The
//   answer for one environment is kept until current_env changes or a
//   collection runs (after which a cell may stand for a new frame).
#include "builtins/library.h"
#include "eval/errors.h"
#include "eval/protect.h"
#include "memory/collector.h"
#include "memory/symbols.h"
#include "objects/objects.h"
#include "memory/globals.h"

// ---- when the step is entered -----------------------------------------------

static bool hooks_entered = false;
static bool frames_may_have_escaped = false;
static ProtectMark activation_marks[PROTECT_SIZE];  // protect_top of each, oldest first
static int activation_count = 0;

static void enter_hooks(bool on) {
    if (on == hooks_entered) return;
    hooks_entered = on;
    if (on)
        set_object_variable_hooks(object_var_lookup, object_var_assign);
    else
        set_object_variable_hooks(nullptr, nullptr);
}

// Drops the activations that a jump has left: their registrations lie below
// the protect stack's top.
static void drop_abandoned_activations() {
    while (activation_count > 0 && activation_marks[activation_count - 1] < protect_top)
        --activation_count;
}

static void note_evaluation_hook() {
    if (symbol_value(s_evalhook) != nullptr) frames_may_have_escaped = true;
}

static void leave_hooks_if_idle() {
    if (frames_may_have_escaped || activation_count != 0 || objectp(symbol_value(s_self))) return;
    enter_hooks(false);
}

bool object_variables_entered() { return hooks_entered; }

void method_entered(ProtectMark mark) {
    drop_abandoned_activations();
    note_evaluation_hook();
    if (activation_count == PROTECT_SIZE)
        frames_may_have_escaped = true;  // cannot happen: each activation registers nodes
    else
        activation_marks[activation_count++] = mark;
    enter_hooks(true);
}

void method_left(ProtectMark mark) {
    drop_abandoned_activations();
    if (activation_count > 0 && activation_marks[activation_count - 1] == mark) --activation_count;
    note_evaluation_hook();
    leave_hooks_if_idle();
}

// ---- is a method's environment current? -------------------------------------

static Node* checked_env = nullptr;
static std::int64_t checked_gc_count = -1;
static bool checked_answer = false;

static bool outermost_frame_binds_self_first(Node* env) {
    Node* frame = env;
    while (consp(cdr(frame))) frame = cdr(frame);
    Node* last = nullptr;
    for (Node* b = car(frame); consp(b); b = cdr(b)) last = car(b);
    return consp(last) && car(last) == s_self;
}

// The answer for an environment not seen before (or not since the last
// collection); also the moment to leave symbol lookup when no method runs.
[[gnu::noinline]] static bool check_new_environment() {
    if (!frames_may_have_escaped) {
        drop_abandoned_activations();
        if (activation_count == 0) {
            enter_hooks(false);
            return false;
        }
    }
    checked_env = current_env;
    checked_gc_count = mem.gc_count;
    checked_answer = consp(current_env) && outermost_frame_binds_self_first(current_env);
    return checked_answer;
}

// Whether the current environment is known not to be a method's: the test
// made before every lookup while the step is entered, kept small so that it
// costs little in code that runs outside methods.
static inline bool surely_no_method_environment() {
    return !objectp(symbol_value(s_self)) && current_env == checked_env &&
           mem.gc_count == checked_gc_count && !checked_answer;
}

static bool method_environment_current() {
    if (objectp(symbol_value(s_self))) return true;
    if (current_env == checked_env && mem.gc_count == checked_gc_count) return checked_answer;
    return check_new_environment();
}

// A closure made now would keep the method's frame: the forms that make one
// are found by the built-in that the head symbol names, whose row says so.
static bool makes_closures(Node* value) {
    return (fsubrp(value) || subrp(value)) && (subr_flags(value) & BUILTIN_MAKES_CLOSURE) != 0;
}

static void note_closure_maker(Node* sym) {
    if (!frames_may_have_escaped && (makes_closures(symbol_value(sym)) || sym == s_evalhook))
        frames_may_have_escaped = true;
}

// ---- the variables ------------------------------------------------------------

std::int16_t ivar_count(Node* cls, int slot) {
    Node* n = object_slot(cls, slot);
    if (!fixnump(n)) error_fail("bad value for instance variable count");
    return fixnum_int16(n);
}

// Where a variable lives: a slot of the receiver or an element of a class's
// CVALS array.
struct VarPlace {
    Node* holder;  // the receiver or the CVALS array; NIL when not found
    int index;
};

// A class that was given more instance variables after an instance was made
// names slots that the instance lacks; those names are not the instance's
// variables.
static VarPlace find_var(Node* sym) {
    note_closure_maker(sym);
    note_evaluation_hook();
    Node* self = symbol_lookup_no_object(s_self);
    if (!objectp(self)) return VarPlace{nullptr, 0};
    Node* c = symbol_lookup_no_object(msgclass_symbol);
    if (!objectp(c)) return VarPlace{nullptr, 0};
    for (; objectp(c); c = object_slot(c, SLOT_SUPERCLASS)) {
        int total = ivar_count(c, SLOT_IVARTOTAL);
        int i = total - ivar_count(c, SLOT_IVARCNT);
        for (Node* p = object_slot(c, SLOT_IVARS); consp(p) && i < total; p = cdr(p), ++i) {
            if (car(p) == sym && i + 1 >= 1 && i + 1 < vector_size(self))
                return VarPlace{self, i + 1};
        }
        Node* cvals = object_slot(c, SLOT_CVALS);
        int j = 0;
        for (Node* p = object_slot(c, SLOT_CVARS); consp(p); p = cdr(p), ++j) {
            if (car(p) == sym && arrayp(cvals) && j < vector_size(cvals))
                return VarPlace{cvals, j};
        }
    }
    return VarPlace{nullptr, 0};
}

[[gnu::noinline]] static bool lookup_in_method(Node* sym, Node** value) {
    if (!method_environment_current()) return false;
    VarPlace place = find_var(sym);
    if (place.holder == nullptr) return false;
    *value = vector_element(place.holder, place.index);
    return true;
}

[[gnu::noinline]] static bool assign_in_method(Node* sym, Node* value) {
    if (!method_environment_current()) return false;
    VarPlace place = find_var(sym);
    if (place.holder == nullptr) return false;
    set_vector_element(place.holder, place.index, value);
    return true;
}

bool object_var_lookup(Node* sym, Node** value) {
    if (surely_no_method_environment()) return false;
    return lookup_in_method(sym, value);
}

bool object_var_assign(Node* sym, Node* value) {
    if (surely_no_method_environment()) return false;
    return assign_in_method(sym, value);
}
