#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "app/ManagerRegistry.h"
#include "app/configs/HandConfig.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/ai/AiFixture.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/MsgManager.h"
#include "platform/files/FileUtils.h"
#include "app/views/game/table/GameSingleRootLayer.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"

namespace mj::tabletest {

// A single-play table on a running scene: the real seat driver and mode manager, the table art on
// the search paths, and a root layer of the single-play table over the room 1023 (four seats).
class TableFixture : public aitest::AiRoundTest {
 protected:
  void SetUp() override {
    aitest::AiRoundTest::SetUp();
    AiManager::reset();
    gMgr().getSeatManager()->initPublishListener();
    auto& files = pf::FileUtils::getInstance();
    files.addSearchPath(MJ_SOURCE_DIR "/", true);
    for (const char* folder : {"res/", "res/texture/", "res/equip/"}) {
      files.addSearchPath(std::string(MJ_SOURCE_DIR "/") + folder, true);
    }
    for (DataTableHolder* t : {&HandConfig(), &AdornConfig(), &CardBackgroundConfig()}) t->reload();
    scene_ = pf::Scene::create();
    pf::Director::getInstance().runWithScene(scene_);
    frame(0);
    gMgr().getUserManager()->setBean(40000);
    ASSERT_EQ(single().enterRoomWithId(102, 1023, false), 0);
    root_ = LayerBase::create<GameSingleRootLayer>(gMgr().getGameSingleManager());
    root_->initLayout();
    scene_->addChild(root_);
  }
  void TearDown() override {
    root_.reset();
    scene_.reset();
    AiManager::reset();
    aitest::AiRoundTest::TearDown();
  }
  static GameSingleManager& single() { return *gMgr().getGameSingleManager(); }
  // Runs one frame of `seconds` on the virtual clock.
  static void frame(float seconds) { pf::Director::getInstance().mainLoopStep(seconds); }
  // A dealt hand: the round starts, its deal reload runs and the deal ends on the next frame.
  void dealHand() {
    ASSERT_TRUE(single().startGame());
    root_->reloadData();
    frame(0.001f);
    ASSERT_FALSE(root_->getIsDealing());
  }

  pf::ScenePtr scene_;
  std::shared_ptr<GameSingleRootLayer> root_;
};

}  // namespace mj::tabletest
