/*
 * Recognises JinGouGou from MjData's flag alone; neither the suit nor the card numbers matter to
 * this rule.
 */
#include "app/models/seat/mjSiChuan/logic/point/SCJinGouGou.h"

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjSiChuan/logic/SCPointIdConfig.h"

namespace mj {

SCJinGouGou::SCJinGouGou() : SiChuanPointDataBase(SC_JINGOUGOU) {}

bool SCJinGouGou::isMatch(const MjData& data) const {
  return data.getIsJinGouGou();
}

}  // namespace mj
