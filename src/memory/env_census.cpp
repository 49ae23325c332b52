// The binding census's state.
#include "memory/env_census.h"

bool census_trusted = true;
std::uint64_t census_epoch = 0;
bool census_plists_given = false;
