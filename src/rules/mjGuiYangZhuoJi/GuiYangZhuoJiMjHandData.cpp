/*
 * Sets up the shared hand analysis for this game: which special hands may win and which tile ids,
 * 1 to 27, exist.
 */
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiMjHandData.h"

#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiCardIdConfig.h"

namespace mj {

void GuiYangZhuoJiMjHandData::initConfig() {
  setEnableServerPair(true);
  setEnableThirteenOrphans(false);
  setEnableLesserHonorsAndKnitted(false);
}

// Further hands keep the same class, and with it these settings.
MjHandDataExPtr GuiYangZhuoJiMjHandData::newHandData(const CardDataArr& cards) const {
  return MjHandDataEx::create<GuiYangZhuoJiMjHandData>(cards);
}

std::vector<int> GuiYangZhuoJiMjHandData::getAllCardIdList() const {
  return {GuiYangZhuoJiCardIdConfig.begin(), GuiYangZhuoJiCardIdConfig.end()};
}

}  // namespace mj
