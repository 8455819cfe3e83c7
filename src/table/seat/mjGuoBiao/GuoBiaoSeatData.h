#pragma once
#include <memory>
#include <vector>

#include "table/seat/SeatData.h"
#include "rules/mahjongLogic/PointDataBase.h"

namespace mj {

// The national-standard round: the base of the popular and the two-player games. It plays the
// 34 tile kinds, scores with the national-standard patterns, seats national-standard hand states
// and settles with the national-standard settlement record.
class GuoBiaoSeatData : public SeatData {
 public:
  // Class-level answers: the tile ids in play and the pattern record of a pattern id.
  static std::vector<int> getClassCardIds();
  static std::shared_ptr<PointDataBase> createPointData(int id);

  std::vector<int> getAllCardId() const override { return getClassCardIds(); }
  std::shared_ptr<DealCardManager> getDealCardManager() const override;
  std::shared_ptr<MjData> newMjData(int winnerUid, std::optional<int> fromUid, CardDataPtr winCard,
                                    int winAction) const override;
  std::shared_ptr<SeatPlayerCardsData> newPlayerCardsData(const pf::Table& table) const override;
  std::shared_ptr<SeatLocalSettleData> newSeatLocalSettleData() const override;
  // Besides the model seat's tiles, the drawer gets no copy of its own winning tiles.
  std::map<int, int> ai_disabelDrawCardCountMap(const std::shared_ptr<SeatPlayerCardsData>& drawer) const override;

 protected:
  using SeatData::SeatData;
  friend class SeatData;
};

}  // namespace mj
