// The binding census: a quick answer to "can this symbol be bound in any
// environment frame?", so that looking up a global (every function name in
// every call) need not walk all the frames in force.
//
// Invariant, while `census_trusted` holds: every binding that any
// environment frame holds was made by env_bind, which notes its symbol in
// `census_bits`. A symbol whose bit is clear is then bound in no frame, and
// its value is its global value. (A set bit may stand for several symbols:
// it only sends the lookup down the ordinary walk.)
//
// The invariant can only be broken from outside the evaluator: by a program
// that changes existing conses (RPLACA, RPLACD, NCONC, SETF of CAR, CDR,
// NTH or SYMBOL-PLIST), that installs an environment of its own making
// (EVALHOOK with an environment, or a closure built by hand), since such
// structure may hold bindings env_bind never saw. Each of those calls
// census_distrust, after which every lookup walks the frames, as it always
// may. Closures made by LAMBDA, FUNCTION, DEFUN and DEFMACRO are recorded
// here so that calling them is known to install an environment of ours.
#pragma once
#include <cstdint>
#include "memory/node.h"

inline constexpr int CENSUS_BITS = 1 << 16;
inline constexpr int CENSUS_CLOSURES = 1 << 12;  // recorded closures, by address

extern bool census_trusted;
extern std::uint64_t census_bits[CENSUS_BITS / 64];

inline unsigned census_index(const Node* p, unsigned size) {
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(p) >> 3) & (size - 1);
}

inline void census_note_bound(const Node* sym) {
    unsigned i = census_index(sym, CENSUS_BITS);
    census_bits[i >> 6] |= std::uint64_t{1} << (i & 63);
}

// True when the symbol is bound in no frame at all.
inline bool census_never_bound(const Node* sym) {
    unsigned i = census_index(sym, CENSUS_BITS);
    return census_trusted && ((census_bits[i >> 6] >> (i & 63)) & 1) == 0;
}

void census_distrust();

// A closure made by the evaluator's own forms, over current_env.
void census_record_closure(Node* closure);

// Called before a closure's environment is installed: a closure that was
// not recorded (or whose environment has been replaced) may carry frames
// of the program's own making.
inline void census_check_closure(Node* closure);

struct CensusClosure {
    Node* closure;
    Node* env;
};
extern CensusClosure census_closures[CENSUS_CLOSURES];

inline void census_check_closure(Node* closure) {
    Node* env = closure->right.node;
    if (env == nullptr || !census_trusted) return;
    const CensusClosure& c = census_closures[census_index(closure, CENSUS_CLOSURES)];
    if (c.closure != closure || c.env != env) census_distrust();
}
