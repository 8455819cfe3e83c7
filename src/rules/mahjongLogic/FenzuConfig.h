#pragma once
#include <string_view>

namespace mj {

// The decomposition table text shipped with the program, compiled in: one line per number
// pattern, its decompositions separated by ";", each group two digits (1 pair, 2 triplet, 3 run,
// then the number, for a run its middle). It is the output of the table generator.
extern const std::string_view FenzuConfig;

}  // namespace mj
