#pragma once
#include "table/ai/AiData.h"

namespace mj {

// The second robot strength: it steers towards full flushes, seven pairs and all pungs, claiming
// only what keeps the pursued hand, and counts its ready hands by the copies left in the wall.
class GoodAiData : public AiData {
 public:
  explicit GoodAiData(KParamsDataPtr data);

  TingChoice getTingAction(SeatData& round, SeatPlayerCardsData& hand) override;
  PairDataPtr getChowPairData(SeatData& round, SeatPlayerCardsData& hand) override;
  PairDataPtr getPengPairData(SeatData& round, SeatPlayerCardsData& hand) override;
  PairDataPtr getGangPairData(SeatData& round, SeatPlayerCardsData& hand) override;

 protected:
  bool getTingCountsWall() const override { return true; }
  bool getPursuesSpecialHands() const override { return true; }
};

}  // namespace mj
