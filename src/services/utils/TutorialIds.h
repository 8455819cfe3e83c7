#pragma once
#include "platform/base/Table.h"

namespace mj {

// The tutorial table of the local data (key kTutorialIds): the flags and counters of the table's
// tips. Reading never changes the local data; writing makes the table on first use. Save with
// saveVKDataLater() after a change.
const pf::Table& tutorialIds();
pf::Table& writableTutorialIds();

}  // namespace mj
