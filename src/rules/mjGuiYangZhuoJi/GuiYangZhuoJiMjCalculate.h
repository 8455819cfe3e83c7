#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rules/mahjongLogic/MjCalculate.h"

namespace mj {

class GuiYangZhuoJiPointDataBase;

// The Guiyang scorer: exactly one hand pattern (the first of 2012 down to 2005 that matches,
// which is always the highest the hand meets), then each manner-of-winning add-on that matches.
// Points are added.
class GuiYangZhuoJiMjCalculate : public MjCalculate {
 public:
  std::shared_ptr<PointDataBase> getPointDataWithName(const std::string& className) const override;
  std::shared_ptr<PointDataBase> getPointDataWithId(int id) const override;
  std::optional<PointDataList> calulate(const MjData* data) const override;
  int calulateAllPoint(const PointDataList* list) const override { return sumPoints(list); }

  // The hand pattern of the current decomposition; none when none matches.
  std::shared_ptr<PointDataBase> getCanWinPointData(const MjData* data) const;

  // The sum of the records' points; 0 for a missing or empty list.
  static int sumPoints(const PointDataList* list);
  // The id of the point-table row a win is paid by, from its pattern ids (hand pattern first):
  // one id is its own row; otherwise 2000, plus 100 for heavenly ready, plus ten (beside heavenly
  // ready) or a hundred times the manner's last digit, plus the hand pattern's rank. 0 for none.
  static int getWinPointId(const std::vector<int>& ids);

 private:
  struct Table {
    std::vector<std::shared_ptr<GuiYangZhuoJiPointDataBase>> handPatterns;  // tried 2012 down to 2005
    std::vector<std::shared_ptr<GuiYangZhuoJiPointDataBase>> addOns;        // 2001 to 2004
  };
  // One object per pattern serves every scoring: a pattern holds only its row.
  static const Table& getTable();
};

}  // namespace mj
