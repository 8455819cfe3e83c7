/*
 * Turns a finished hand into a list of scored patterns and that list into a multiple. Ids lead to
 * class names and then to factories, which build one shared set of pattern objects on first use.
 * Scoring takes one main pattern, then adds the manner of winning and the spare quads.
 */
#include "rules/mjSiChuan/SiChuanMjCalculate.h"

#include <vector>

#include "rules/mahjongLogic/MjData.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"
#include "rules/mjSiChuan/SiChuanPointClassConfig.h"
#include "rules/mjSiChuan/SiChuanPointDataBase.h"

namespace mj {

namespace {

// One object per pattern id serves every scoring: a pattern holds nothing but its row.
struct Patterns {
  std::vector<std::shared_ptr<SiChuanPointDataBase>> mains;  // 1001 up to 1017
  // These are only listed, not asked to match, so the plain base type is enough.
  std::shared_ptr<PointDataBase> selfDraw, gangWin, discardGangWin, qiangGangWin, gen;
};

const Patterns& patterns() {
  static const Patterns made = [] {
    SiChuanMjCalculate calculate;
    Patterns table;
    // Ascending ids fix the order in which calulate tries the patterns.
    for (int id = SC_TIAN_HU; id <= SC_ALL_CHOWS; ++id) {
      // The cast is unchecked: each id in this range must map to a class derived from
      // SiChuanPointDataBase.
      auto pattern = std::static_pointer_cast<SiChuanPointDataBase>(calculate.getPointDataWithId(id));
      if (pattern) table.mains.push_back(std::move(pattern));
    }
    table.selfDraw = calculate.getPointDataWithId(SC_SELF_DRAW);
    table.gangWin = calculate.getPointDataWithId(SC_GANG_WIN);
    table.discardGangWin = calculate.getPointDataWithId(SC_DISCARD_GANG_WIN);
    table.qiangGangWin = calculate.getPointDataWithId(SC_QIANG_GANG_WIN);
    table.gen = calculate.getPointDataWithId(SC_GEN);
    return table;
  }();
  return made;
}

}  // namespace

std::shared_ptr<PointDataBase> SiChuanMjCalculate::getPointDataWithName(const std::string& className) const {
  if (className.empty()) return nullptr;
  auto factory = SiChuanPointClassConfig::getFactory(className);
  return factory ? factory() : nullptr;
}

std::shared_ptr<PointDataBase> SiChuanMjCalculate::getPointDataWithId(int id) const {
  const std::string& className = SiChuanPointClassConfig::getClassName(id);
  return className.empty() ? nullptr : getPointDataWithName(className);
}

std::optional<PointDataList> SiChuanMjCalculate::calulate(const MjData* data) const {
  if (!data) return std::nullopt;
  const Patterns& table = patterns();
  PointDataList list;
  int gen = 0;
  for (const auto& pattern : table.mains) {
    if (!pattern->isMatch(*data)) continue;
    list.push_back(pattern);
    gen = pattern->getGen();
    break;
  }
  // A win on the replacement tile takes the place of the self-draw point, so the two are not
  // listed together.
  if (data->getIsGangWin()) {
    list.push_back(table.gangWin);
  } else if (data->getIsSelfDraw()) {
    list.push_back(table.selfDraw);
  }
  if (data->getIsRobbingGangs()) list.push_back(table.qiangGangWin);
  if (data->getIsDiscardGangWin()) list.push_back(table.discardGangWin);
  // With two quads and a pattern that includes one, 2 - 1 adds one gen; zero or a negative
  // difference adds none.
  for (int n = data->getFourCount() - gen; n > 0; --n) list.push_back(table.gen);
  return list;
}

int SiChuanMjCalculate::calulateAllPoint(const PointDataList* list) const { return getMultiple(list); }

int SiChuanMjCalculate::getMultiple(const PointDataList* list) {
  if (!list || list->empty()) return 1;
  int total = 0;
  for (const auto& point : *list) total += point->getPoint();
  // Points 3, 2 and 1 sum to 6 and give 1 << 5 = 32. Totals up to 1 are caught first, so the shift
  // count stays positive.
  return total <= 1 ? 1 : 1 << (total - 1);
}

}  // namespace mj
