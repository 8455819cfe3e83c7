#pragma once
#include "table/seat/mjGuoBiao/GuoBiaoSeatData.h"
#include "table/seat/SeatVariant.h"

namespace mj {

// The two-player national-standard game (game type 1): two seats at the bottom and the top, the
// 64 character and honour tiles, doubling, and the round's task checked on every request.
class ErRenSeatData : public GuoBiaoSeatData {
 public:
  static SeatVariant getVariant();
  static pf::Table createPlayerCardsWithPlayers(const pf::Table& players);
  static std::vector<int> getClassCardIds();

  void willRequestAction(const SeatActionDataPtr& action, int number) override;
  int getPlayerCount() const override { return 2; }
  std::vector<int> getDirectionList() const override;
  std::vector<int> getAllCardId() const override { return getClassCardIds(); }
  std::shared_ptr<SeatPlayerCardsData> newPlayerCardsData(const pf::Table& table) const override;
  std::shared_ptr<DealCardManager> getDealCardManager() const override;

 protected:
  using GuoBiaoSeatData::GuoBiaoSeatData;
  friend class SeatData;

 private:
  // Whether the requested action completes the round's task for its seat.
  bool isTaskDone(const SeatActionData& action, const SeatPlayerCardsData& cards) const;
};

}  // namespace mj
