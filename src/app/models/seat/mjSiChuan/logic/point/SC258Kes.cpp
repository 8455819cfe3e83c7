/*
 * Combines the all-kes flag with a check on the groups, which runs only when the flag is set.
 */
#include "app/models/seat/mjSiChuan/logic/point/SC258Kes.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SC258Kes::SC258Kes() : SiChuanPointDataBase(SC_258_KES) {}

bool SC258Kes::isMatch(const MjData& data) const {
  return data.getIsAllKes() && allGroupsAre258(data);
}

}  // namespace mj
