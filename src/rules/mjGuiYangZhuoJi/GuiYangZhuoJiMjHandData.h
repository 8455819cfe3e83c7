#pragma once
#include <vector>

#include "rules/mahjongLogic/MjHandDataEx.h"

namespace mj {

// The Guiyang hand analysis: the three suits, seven pairs win, no thirteen orphans and no
// honours-and-knitted hands; no void suit.
class GuiYangZhuoJiMjHandData : public MjHandDataEx {
 public:
  void initConfig() override;
  MjHandDataExPtr newHandData(const CardDataArr& cards) const override;
  std::vector<int> getAllCardIdList() const override;
};

}  // namespace mj
