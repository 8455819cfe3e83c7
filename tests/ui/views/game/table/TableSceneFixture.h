#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/HandConfig.h"
#include "ui/controllers/GameControllerBase.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "table/seat/SeatManager.h"
#include "table/ai/AiFixture.h"
#include "table/ai/AiManager.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/game/table/GameRootLayerBase.h"
#include "ui/views/game/table/SeatLackPickerLayer.h"
#include "platform/base/Random.h"
#include "platform/files/FileUtils.h"
#include "support/ResourcePaths.h"
#include "support/ScreenFixture.h"
#include "support/SourceTree.h"

namespace mj::tabletest {

// A running client ready to open a table scene as the client runs it: the table art and data
// tables from the source tree, the real seat driver, and the robots' tables on the virtual clock.
class TableSceneFixture : public testsupport::ScreenFixture {
 protected:
  static constexpr unsigned kDealSeed = 20261230;
  void SetUp() override {
    AiManager::reset();
    ScreenFixture::SetUp();
    aitest::AiTablesScope::begin(dir_.str());
    auto& files = pf::FileUtils::getInstance();
    for (const char* folder : {"", "res/", "res/texture/", "res/equip/"}) {
      files.addSearchPath(std::string(MJ_SOURCE_DIR + "/") + folder, true);
    }
    testsupport::useSourceAudio();
    for (DataTableHolder* t : {&HandConfig(), &AdornConfig(), &CardBackgroundConfig()}) t->reload();
    gMgr().initPublishListener();  // the push listeners start as at start-up
    // A fixed deal and fixed robot choices: what a random round offers the own seat (a claim row
    // over the right-hand head, a win) must not decide whether a test passes.
    pf::setRandom(std::make_shared<pf::Random>(kDealSeed));
  }
  void TearDown() override {
    pf::setRandom(nullptr);
    aitest::AiTablesScope::end(dir_.str());
    ScreenFixture::TearDown();
    AiManager::reset();
  }

  // That single-play room entered with 20000 beans; its table scene is not opened yet.
  static void joinSingleRoom(int hallId, int roomId) {
    gMgr().getUserManager()->setBean(20000);
    ASSERT_EQ(single().enterRoomWithId(hallId, roomId, false), 0);
  }
  // The round started on the open single-play table and its deal run to the end, then one frame of
  // `lastStep`.
  static void dealRound(float lastStep) {
    ASSERT_TRUE(single().startGame());
    settle();
    for (int i = 0; i < 200 && root().getIsDealing(); ++i) step(0.05f);
    ASSERT_FALSE(root().getIsDealing());
    step(lastStep);
  }
  // The table of that single-play room opened and its first round dealt (see dealRound).
  void openDealtTable(int hallId, int roomId, float lastStep) {
    ASSERT_NO_FATAL_FAILURE(joinSingleRoom(hallId, roomId));
    enter("GameSingleScene");
    settle();
    ASSERT_NO_FATAL_FAILURE(dealRound(lastStep));
  }

  static GameSingleManager& single() { return *gMgr().getGameSingleManager(); }
  static GameControllerBase& screen() {
    return dynamic_cast<GameControllerBase&>(*runningScene().getController());
  }
  static GameRootLayerBase& root() { return *screen().getTableRootLayer(); }
  static AlertRootLayer& alerts() { return *screen().getAlertRootLayer(); }
  // The open void-suit picker, if any.
  static std::shared_ptr<SeatLackPickerLayer> picker() {
    return std::dynamic_pointer_cast<SeatLackPickerLayer>(alerts().getAlertLayerWithId(AlertId::kLacking));
  }
};

}  // namespace mj::tabletest
