#pragma once
#include <memory>

namespace mj {

class GameSeatLayerBase;
class PlayerCardsNodeBase;
class SeatData;

// The deal at the table: once the compass's spinner stops, each side deals its tiles in turn from
// the banker; the first side to report its deal's end ends the deal for all (later reports within
// the guard are ignored), then the void-suit choice or the first turn's timer starts, the robots
// start and the layer's target hears of it.
class SeatDeal {
 public:
  static constexpr float kDealFinishedGuard = 2;

  explicit SeatDeal(GameSeatLayerBase& seat) : seat_(seat) {}

  void dealCardAnim(const std::shared_ptr<SeatData>& seatData);
  void playerCardsNodeDidFinishedDealAction(PlayerCardsNodeBase& area);
  void dealDidFinished();
  bool getIsDealFinishedGuard() const { return dealFinishedGuard_; }

 private:
  GameSeatLayerBase& seat_;
  bool dealFinishedGuard_ = false;
};

}  // namespace mj
