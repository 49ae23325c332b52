// The pseudo-random generator behind RANDOM: reals uniform on the open
// interval (0, 1). Its state is a constant at start-up and nothing reseeds
// it, so every run of the interpreter draws the same sequence.
#pragma once

double random_unit();
