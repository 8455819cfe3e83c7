#pragma once
#include "table/ai/AiData.h"

namespace mj {

// The strongest robot: it holds a pre-arranged deal-model hand and plays towards it, draws its
// missing tiles by the K row's chances and lets discard wins go by where a player wins only once.
class BestAiData : public AiData {
 public:
  explicit BestAiData(KParamsDataPtr data);

  std::optional<int> getWinAction(SeatData& round, SeatPlayerCardsData& hand) override;
  TingChoice getTingAction(SeatData& round, SeatPlayerCardsData& hand) override;
  PairDataPtr getChowPairData(SeatData& round, SeatPlayerCardsData& hand) override;
  PairDataPtr getPengPairData(SeatData& round, SeatPlayerCardsData& hand) override;
  PairDataPtr getGangPairData(SeatData& round, SeatPlayerCardsData& hand) override;
  CardDataPtr getDiscardCardData(SeatData& round, SeatPlayerCardsData& hand) override;
  CardDataPtr getDrawCardData(SeatData& round, SeatPlayerCardsData& hand) override;

  // Takes n copies of the id out of the list, from its end; false, the list unchanged, with fewer.
  static bool removeCardData(CardDataArr& list, int id, int n);

 protected:
  bool getDoubleChoice(SeatPlayerCardsData& hand, double points) const override;
  bool getPursuesSpecialHands() const override { return true; }

 private:
  // Whether the model without the claimed tiles still waits on some tile and on every reserved one.
  static bool keepsWaits(SeatPlayerCardsData& hand, const CardDataArr& rest);
  static CardDataArr remainModel(SeatData& round, SeatPlayerCardsData& hand);
  // The discard the model hand decides; none leaves the choice to the base.
  CardDataPtr getModelDiscardCardData(SeatData& round, SeatPlayerCardsData& hand);
};

}  // namespace mj
