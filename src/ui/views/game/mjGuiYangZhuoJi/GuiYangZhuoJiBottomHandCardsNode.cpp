/*
 * Reloads the own hand row except while a ting discard is being chosen.
 */
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiBottomHandCardsNode.h"

#include "services/utils/Log.h"

namespace mj {

bool GuiYangZhuoJiBottomHandCardsNode::skipsResetForTingTips(const OwnResetParams& params) const {
  // A hand of 14 tiles leaves 2 and may skip; one of 13 leaves 1 and reloads.
  return getIsShowTingTips() && !params.tingDict.empty() && params.handCardDataArr.size() % 3 == 2;
}

void GuiYangZhuoJiBottomHandCardsNode::resetData(const OwnResetParams& params) {
  if (skipsResetForTingTips(params)) {
    printInfo("正在选择听牌，不刷新了");
    return;
  }
  BottomHandCardsNode::resetData(params);
}

}  // namespace mj
