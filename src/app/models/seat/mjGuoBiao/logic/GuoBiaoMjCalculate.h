#pragma once
#include <vector>

#include "app/models/seat/mahjongLogic/MjCalculate.h"

namespace mj {

class GuoBiaoPointDataBase;

// Finds the national-standard patterns of one decomposition: tests the patterns in id order, each
// match striking its exclusions from those not yet tested, then adds one card hog per tile held
// four times outside a kong, and the chicken hand when nothing matched.
class GuoBiaoMjCalculate : public MjCalculate {
 public:
  std::shared_ptr<PointDataBase> getPointDataWithName(const std::string& className) const override;
  std::shared_ptr<PointDataBase> getPointDataWithId(int id) const override;
  std::optional<PointDataList> calulate(const MjData* data) const override;
  int calulateAllPoint(const PointDataList* list) const override;

 private:
  std::shared_ptr<GuoBiaoPointDataBase> makePattern(int id) const;
  // The patterns to test, without the chicken hand and the card hog; the lowest id at the back.
  const std::vector<const GuoBiaoPointDataBase*>& getCandidates() const;
};

}  // namespace mj
