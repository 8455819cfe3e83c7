#pragma once
#include <string>

#include "platform/base/Table.h"

namespace mj {

// Info lines and fault dumps of the scoring. They go to the program's log sink, which the
// application replaces with its own logger at start-up.
void scoringInfo(const std::string& line);
void scoringDump(const pf::Table& value, const std::string& title);

}  // namespace mj
