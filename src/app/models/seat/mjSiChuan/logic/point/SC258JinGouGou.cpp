/*
 * Demands the JinGouGou and all-kes flags plus 2-5-8 groups throughout, so each match also
 * satisfies SC258Kes.
 */
#include "app/models/seat/mjSiChuan/logic/point/SC258JinGouGou.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SC258JinGouGou::SC258JinGouGou() : SiChuanPointDataBase(SC_258_JINGOUGOU) {}

bool SC258JinGouGou::isMatch(const MjData& data) const {
  return data.getIsJinGouGou() && data.getIsAllKes() && allGroupsAre258(data);
}

}  // namespace mj
