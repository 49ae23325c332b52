// The binding census's tables.
#include "eval/env_census.h"

// Holds the census state; closures sharing a slot overwrite each other, and calling a displaced
// one that has an environment ends trust.
bool census_trusted = true;
std::uint64_t census_bits[CENSUS_BITS / 64];
CensusClosure census_closures[CENSUS_CLOSURES];

void census_distrust() { census_trusted = false; }

void census_record_closure(Node* closure) {
    census_closures[census_index(closure, CENSUS_CLOSURES)] = {closure, closure->right.node};
}
