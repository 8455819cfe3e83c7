/*
 * Supplies the Guiyang parts of a deal: a debug model override is taken ahead of the inherited
 * choice, each configured tile id gets four copies (27 ids make 108 tiles), and hands are built as
 * GuiYangZhuoJiMjHandData.
 */
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiDealCardManager.h"

#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiCardIdConfig.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiMjHandData.h"

namespace mj {

DealCardModelDataPtr GuiYangZhuoJiDealCardManager::randomDealCardModel(std::optional<int> dealId) {
  if (auto forced = debugModelOverride("debugGuiYangZhuoJiDealModelId")) return forced;
  return DealCardManager::randomDealCardModel(dealId);
}

CardIdMap GuiYangZhuoJiDealCardManager::getCardIdMap() const {
  CardIdMap map;
  for (int id : GuiYangZhuoJiCardIdConfig) map[id] = 4;
  return map;
}

MjHandDataExPtr GuiYangZhuoJiDealCardManager::newHandData(const CardDataArr& cards) const {
  return MjHandDataEx::create<GuiYangZhuoJiMjHandData>(cards);
}

}  // namespace mj
