#pragma once
// A blood-battle single-play table run as the client runs it: the scene, its controller, the real
// seat driver and robots on the virtual clock, dealt up to the void-suit choice.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/ManagerRegistry.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/HandConfig.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/GameSingleController.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/ChargeStatusConfig.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/models/seat/ai/AiFixture.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/SceneFixture.h"
#include "app/uikit/AlertRootLayer.h"
#include "app/views/game/table/GameRootLayerBase.h"
#include "app/views/game/table/SeatLackPickerLayer.h"
#include "app/views/game/table/XZDDSeatManagerPlayerLayer.h"
#include "app/views/game/table/XueZhanDaoDiSeatLayer.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"

namespace mj::tabletest {

class SiChuanTableFixture : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    AiManager::reset();
    SceneFixture::SetUp();
    testsupport::useSourceResources();
    aitest::AiTablesScope::begin();
    auto& files = pf::FileUtils::getInstance();
    for (const char* folder : {"", "res/", "res/texture/", "res/equip/"}) {
      files.addSearchPath(std::string(MJ_SOURCE_DIR "/") + folder, true);
    }
    for (DataTableHolder* t : {&HandConfig(), &AdornConfig(), &CardBackgroundConfig()}) t->reload();
    gMgr().getSeatManager()->initPublishListener();
    gMgr().getUserManager()->setBean(20000);
    ASSERT_EQ(single().enterRoomWithId(106, 1061, false), 0);  // a blood-battle room
    enter("GameSingleScene");
    settle();
    ASSERT_TRUE(single().startGame());
    settle();
    for (int i = 0; i < 200 && root().getIsDealing(); ++i) step(0.05f);
    ASSERT_FALSE(root().getIsDealing());
    step(0.1f);  // the redraw after the deal's end
  }
  void TearDown() override {
    aitest::AiTablesScope::end();
    SceneFixture::TearDown();
    AiManager::reset();
  }
  static GameSingleManager& single() { return *gMgr().getGameSingleManager(); }
  static GameSingleController& screen() {
    return dynamic_cast<GameSingleController&>(*runningScene().getController());
  }
  static GameRootLayerBase& root() { return *screen().getTableRootLayer(); }
  static XueZhanDaoDiSeatLayer& seatLayer() { return dynamic_cast<XueZhanDaoDiSeatLayer&>(*root().getSeatLayer()); }
  static XZDDSeatManagerPlayerLayer& overlay() {
    return dynamic_cast<XZDDSeatManagerPlayerLayer&>(*seatLayer().getManagerPlayerLayer());
  }
  static AlertRootLayer& alerts() { return *screen().getAlertRootLayer(); }
  static std::shared_ptr<SeatLackPickerLayer> picker() {
    return std::dynamic_pointer_cast<SeatLackPickerLayer>(alerts().getAlertLayerWithId(AlertId::kLacking));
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
