#pragma once
// A blood-battle single-play table run as the client runs it: the scene, its controller, the real
// seat driver and robots on the virtual clock, dealt up to the void-suit choice.
#include <memory>

#include "services/configs/IdConfig.h"
#include "table/seat/ChargeStatusConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "rules/mahjongLogic/CardData.h"
#include "ui/views/game/table/TableSceneFixture.h"
#include "ui/views/game/mjSiChuan/XZDDSeatManagerPlayerLayer.h"
#include "ui/views/game/mjSiChuan/XueZhanDaoDiSeatLayer.h"
#include "platform/base/Random.h"

namespace mj::tabletest {

class SiChuanTableFixture : public TableSceneFixture {
 protected:
  static constexpr unsigned kRoundSeed = 20261229;
  void SetUp() override {
    TableSceneFixture::SetUp();
    // A fixed deal and fixed robot choices: the whole-round cases need a round with two winners.
    pf::setRandom(std::make_shared<pf::Random>(kRoundSeed));
    openDealtTable(106, 1061, 0.1f);  // a blood-battle room; the last frame is the redraw after the deal's end
  }
  static XueZhanDaoDiSeatLayer& seatLayer() { return dynamic_cast<XueZhanDaoDiSeatLayer&>(*root().getSeatLayer()); }
  static XZDDSeatManagerPlayerLayer& overlay() {
    return dynamic_cast<XZDDSeatManagerPlayerLayer&>(*seatLayer().getManagerPlayerLayer());
  }
  static std::shared_ptr<SeatData> seat() { return single().getSeatData(); }
  static int uidAt(int direction) { return seat()->getUidWithDirection(direction).value(); }
  static std::shared_ptr<SeatPlayerCardsData> handAt(int direction) {
    return seat()->getPlayerCardsDataWithUid(uidAt(direction));
  }
  // Every seat with a void suit: the own one first as picked, the others as the server says.
  static void lackAll() {
    for (const auto& hand : seat()->getPlayerCardsDataArr()) {
      if (hand->getLack().value_or(0) <= 0) seat()->lack(hand->getUid(), 1 + hand->getDirection() % 3);
    }
  }
  // A seat that has won a tile and so finished, as a blood-battle seat finishes.
  static void winEnd(int direction) {
    const auto hand = handAt(direction);
    hand->setDidWinCardDataArr(CardDataArr{std::make_shared<CardData>(5)});
    hand->setChargeStatus(ChargeStatus::kWinEnd);
  }
};

}  // namespace mj::tabletest
