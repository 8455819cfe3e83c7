#pragma once
#include <vector>

#include "rules/mahjongLogic/MjHandDataEx.h"

namespace mj {

// The Sichuan hand analysis: the three suits, seven pairs, no chows claimed and the void-suit
// rule — a hand without a chosen void suit, or still holding a tile of it, neither wins nor waits.
class SiChuanMjHandData : public MjHandDataEx {
 public:
  // A Sichuan analysis of the tiles with the void suit set.
  static std::shared_ptr<SiChuanMjHandData> createWithLack(const CardDataArr& cards, int lack);

  void initConfig() override;
  MjHandDataExPtr newHandData(const CardDataArr& cards) const override;
  bool getEnableWin() const override;
  CardDataArr getEnableWinArr() const override;
  CardDataArr getMayTingCardIdList() const override;
  std::vector<int> getMayWinCardIdList(const std::vector<int>& ids) const override;

  // The void suit (a suit type); 0 while not chosen. kZiType keeps the rule out of the way.
  int getLack() const { return lack_; }
  void setLack(int lack) { lack_ = lack; }
  // A void suit is chosen and the hand still holds a tile of it.
  bool hasLack() const;

 private:
  int lackCount() const;

  int lack_ = 0;
};

}  // namespace mj
