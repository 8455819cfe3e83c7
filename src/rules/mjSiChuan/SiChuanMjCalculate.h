#pragma once
#include "rules/mahjongLogic/MjCalculate.h"

namespace mj {

// The Sichuan scorer: the first main pattern that matches (1001 up to 1017; the plain win
// matches every hand), the manner of winning by the record's flags, one gen per quad the main
// pattern does not already include; the multiple is 2 to the power (points - 1).
class SiChuanMjCalculate : public MjCalculate {
 public:
  std::shared_ptr<PointDataBase> getPointDataWithName(const std::string& className) const override;
  std::shared_ptr<PointDataBase> getPointDataWithId(int id) const override;
  std::optional<PointDataList> calulate(const MjData* data) const override;
  int calulateAllPoint(const PointDataList* list) const override;

  // The multiple of a list: 1 for a missing or empty list.
  static int getMultiple(const PointDataList* list);
};

}  // namespace mj
