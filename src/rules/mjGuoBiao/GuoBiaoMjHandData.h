#pragma once
#include <vector>

#include "rules/mahjongLogic/MjHandDataEx.h"

namespace mj {

// The national-standard hand analysis: seven pairs, thirteen orphans and both honours-and-knitted
// hands count, over the three suits and the seven honours.
class GuoBiaoMjHandData : public MjHandDataEx {
 public:
  void initConfig() override;
  MjHandDataExPtr newHandData(const CardDataArr& cards) const override;
  std::vector<int> getAllCardIdList() const override;
};

}  // namespace mj
