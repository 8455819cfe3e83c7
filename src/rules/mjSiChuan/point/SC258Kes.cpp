/*
 * Needs the all-pungs flag first, then runs the base class's check over every group.
 */
#include "rules/mjSiChuan/point/SC258Kes.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SC258Kes::SC258Kes() : SiChuanPointDataBase(SC_258_KES) {}

bool SC258Kes::isMatch(const MjData& data) const {
  return data.getIsAllKes() && allGroupsAre258(data);
}

}  // namespace mj
