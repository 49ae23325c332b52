// The binding census: a quick answer to "can this symbol be bound in any
// environment frame?", so that looking up a global (every function name in
// every call) need not walk all the frames in force; and the one way in for
// every change to existing conses, which the census must hear of.
//
// Invariant, while `census_trusted` holds: every binding that any
// environment frame holds was made by env_bind, which marks its symbol with
// FLAG_BOUND. A symbol without the flag is then bound in no frame, and its
// value is its global value. The flag lives in the symbol's own cell, so it
// dies with the symbol; a cell reused for a new symbol starts without it.
//
// The invariant can only be broken from outside the evaluator:
// - by a change to an existing cons (RPLACA, RPLACD, NCONC, DELETE, SETF of
//   CAR, CDR, NTH or SYMBOL-PLIST, output to an unnamed stream, a method
//   given over an existing message entry): all of these go through
//   change_car, change_cdr and change_plist below, which end the census;
// - by installing an environment of the program's making: EVALHOOK given
//   an environment other than the current one, or a call of a closure that
//   the evaluator did not make. Closures made by LAMBDA, FUNCTION, DEFUN and
//   DEFMACRO carry FLAG_OWN_CLOSURE in their cell; census_check_closure ends
//   the census for any other closure with an environment.
// Once ended, every lookup walks the frames, as it always may.
//
// `census_epoch` counts the events after which the binding that a given
// environment holds for a watched symbol (SELF, MSGCLASS) may differ: a
// change to existing structure, or a new binding of a watched symbol. Caches
// of such bindings are keyed by the environment, the epoch and the
// collection count (a collection may reuse an environment's cells).
//
// In the reference build the census answers nothing: every lookup walks.
#pragma once
#include <cstdint>
#include "memory/node.h"

inline bool census_trusted = true;
inline std::uint64_t census_epoch = 0;

// A lambda list may name NIL: that binding is made, but NIL evaluates to
// itself and is never looked up, so there is nothing to note.
inline void census_note_bound(Node* sym) {
    if (sym == nullptr) return;
    if ((sym->flags & FLAG_WATCHED) != 0) ++census_epoch;
    sym->flags |= FLAG_BOUND;
}

// Makes every new binding of the symbol count in census_epoch.
inline void census_watch(Node* sym) { sym->flags |= FLAG_WATCHED; }

// True when the symbol is bound in no frame at all.
inline bool census_never_bound(const Node* sym) {
#ifdef MORVA_REFERENCE
    (void)sym;
    return false;
#else
    return census_trusted && (sym->flags & FLAG_BOUND) == 0;
#endif
}

inline void census_distrust() {
    census_trusted = false;
    ++census_epoch;
}

// A closure made by the evaluator's own forms, over current_env.
inline void census_record_closure(Node* closure) { closure->flags |= FLAG_OWN_CLOSURE; }

// Called before a closure's environment is installed: a closure that the
// evaluator did not make may carry frames of the program's own making. (One
// that it made cannot have had its environment replaced without a
// change_cdr, which has ended the census already.)
inline void census_check_closure(const Node* closure) {
    if (closure->right.node != nullptr && (closure->flags & FLAG_OWN_CLOSURE) == 0)
        census_distrust();
}

// ---- changes to existing structure: every built-in makes them here ----------

inline void change_car(Node* cell, Node* value) {
    census_distrust();
    set_car(cell, value);
}

inline void change_cdr(Node* cell, Node* value) {
    census_distrust();
    set_cdr(cell, value);
}

// A property list given by the program may be shared with an environment,
// and PUTPROP and REMPROP change the plist's conses in place: once any
// program has given one, those changes count as well. (Until then every
// plist cons was made by PUTPROP and is shared with nothing.)
inline bool census_plists_given = false;

inline void change_plist(Node* sym, Node* value) {
    census_distrust();
    census_plists_given = true;
    set_symbol_plist(sym, value);
}

inline void change_property_car(Node* cell, Node* value) {
    if (census_plists_given) census_distrust();
    set_car(cell, value);
}

inline void change_property_cdr(Node* cell, Node* value) {
    if (census_plists_given) census_distrust();
    set_cdr(cell, value);
}
