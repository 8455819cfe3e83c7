#pragma once
#include <vector>

#include "rules/mahjongLogic/MjHandDataEx.h"

namespace mj {

// The national-standard hand analysis: seven pairs, thirteen orphans and both honours-and-knitted
// hands count, over the three suits and the seven honours. A knitted straight beside a set and a
// pair (or a pair alone beside melds) wins too and is read as a group, as the published rules have
// it.
class GuoBiaoMjHandData : public MjHandDataEx {
 public:
  void initConfig() override;
  MjHandDataExPtr newHandData(const CardDataArr& cards) const override;
  std::vector<int> getAllCardIdList() const override;
};

}  // namespace mj
