/*
 * Scores one decomposition of a winning hand at a time against a table of shared pattern objects,
 * and turns matched pattern ids into the id of a combined-win row. The caller sets the
 * decomposition on the MjData first; calulate then takes the first hand pattern that matches and
 * appends the matching add-ons. The table is built once, on first use, and the lists handed out
 * share its objects.
 */
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiMjCalculate.h"

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointClassConfig.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"

namespace mj {

namespace {

std::shared_ptr<GuiYangZhuoJiPointDataBase> makePattern(int id) {
  auto factory = GuiYangZhuoJiPointClassConfig::getFactory(GuiYangZhuoJiPointClassConfig::getClassName(id));
  return factory ? factory() : nullptr;
}

bool isHandPattern(int id) { return id >= GYZJ_ALL_CHOWS && id <= GYZJ_FULL_FLUSH_DRAGON_SEVEN_PAIRS; }

}  // namespace

std::shared_ptr<PointDataBase> GuiYangZhuoJiMjCalculate::getPointDataWithName(const std::string& className) const {
  if (className.empty()) return nullptr;
  auto factory = GuiYangZhuoJiPointClassConfig::getFactory(className);
  return factory ? factory() : nullptr;
}

std::shared_ptr<PointDataBase> GuiYangZhuoJiMjCalculate::getPointDataWithId(int id) const {
  const std::string& className = GuiYangZhuoJiPointClassConfig::getClassName(id);
  if (className.empty()) return nullptr;
  logScoringStep("className = ", className.c_str());
  return getPointDataWithName(className);
}

const GuiYangZhuoJiMjCalculate::Table& GuiYangZhuoJiMjCalculate::getTable() {
  static const Table table = [] {
    Table made;
    // The stricter patterns must come first: 2007 (8 points) is tried before 2006 (13), but a hand
    // that is both has already matched 2008 (21).
    for (int id = GYZJ_FULL_FLUSH_DRAGON_SEVEN_PAIRS; id >= GYZJ_ALL_CHOWS; --id) {
      if (auto pattern = makePattern(id)) made.handPatterns.push_back(pattern);
    }
    for (int id = GYZJ_TIAN_TING_HU_PAI; id <= GYZJ_DISCARD_GANG_WIN; ++id) {
      if (auto pattern = makePattern(id)) made.addOns.push_back(pattern);
    }
    return made;
  }();
  return table;
}

std::shared_ptr<PointDataBase> GuiYangZhuoJiMjCalculate::getCanWinPointData(const MjData* data) const {
  if (!data) return nullptr;
  for (const auto& pattern : getTable().handPatterns) {
    if (pattern->isMatch(*data)) return pattern;
  }
  return nullptr;
}

std::optional<PointDataList> GuiYangZhuoJiMjCalculate::calulate(const MjData* data) const {
  if (!data) return std::nullopt;
  PointDataList result;
  // 2005 matches any data, so the result holds at least the plain win.
  if (auto hand = getCanWinPointData(data)) result.push_back(hand);
  for (const auto& pattern : getTable().addOns) {
    if (pattern->isMatch(*data)) result.push_back(pattern);
  }
  return result;
}

int GuiYangZhuoJiMjCalculate::sumPoints(const PointDataList* list) {
  int total = 0;
  if (!list) return total;
  for (const auto& point : *list) total += point->getPoint();
  return total;
}

int GuiYangZhuoJiMjCalculate::getWinPointId(const std::vector<int>& ids) {
  if (ids.empty()) return 0;
  if (ids.size() == 1) return ids.front();
  int key = 2000;
  // With three ids the manner moves to the tens, because heavenly ready takes the hundreds: 2012,
  // 2001 and 2002 give 2000 + 7 + 100 + 20 = 2127. With two, 2005 and 2002 give 2000 + 0 + 200 =
  // 2200.
  const int mannerScale = ids.size() == 3 ? 10 : 100;
  for (int id : ids) {
    if (id == GYZJ_TIAN_TING_HU_PAI) {
      key += 100;
    } else if (id >= GYZJ_SELF_DRAW && id <= GYZJ_DISCARD_GANG_WIN) {
      key += (id - 2000) * mannerScale;
    } else if (isHandPattern(id)) {
      key += id - GYZJ_ALL_CHOWS;
    }
  }
  return key;
}

}  // namespace mj
