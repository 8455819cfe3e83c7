/*
 * Joins two record flags with the base class's tile check; hands matched here satisfy SC258Kes as
 * well.
 */
#include "rules/mjSiChuan/point/SC258JinGouGou.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"

namespace mj {

SC258JinGouGou::SC258JinGouGou() : SiChuanPointDataBase(SC_258_JINGOUGOU) {}

bool SC258JinGouGou::isMatch(const MjData& data) const {
  return data.getIsJinGouGou() && data.getIsAllKes() && allGroupsAre258(data);
}

}  // namespace mj
