#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/HandConfig.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/ai/AiFixture.h"
#include "table/ai/AiManager.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/user/UserManager.h"
#include "services/network/ProtoConfig.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/utils/MsgManager.h"
#include "platform/files/FileUtils.h"
#include "ui/controllers/ScreenAtlases.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/views/game/table/GameSingleRootLayer.h"
#include "ui/views/game/table/SeatActionMenuNode.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Scene.h"
#include "support/Tap.h"
#include "support/ResourcePaths.h"
#include "support/SourceTree.h"

namespace mj::tabletest {

// Restarts the running single-play round with a fixture deal: the own hand and the robots' hands
// in the order of the seats. A 14-tile hand holds its last tile as the drawn one, and its seat is the
// banker.
// `edit` may change the seat table further (the last action, say).
inline void useFixtureDeal(const std::vector<int>& own, const std::vector<std::vector<int>>& robots,
                           const std::function<void(pf::Table&)>& edit = nullptr) {
  pf::Table table = gMgr().getGameSingleManager()->getSeatData()->toTable();
  std::size_t robot = 0;
  for (auto& seat : table["playerCards"]) {
    const bool isOwn = seat["uid"] == kSelfRobotId;
    if (!isOwn && robot >= robots.size()) continue;
    const std::vector<int>& tiles = isOwn ? own : robots[robot++];
    seat.erase("draw");
    seat.erase("dealCards");
    if (tiles.size() == 14) {
      seat["draw"] = tiles.back();
      table["bid"] = seat["uid"];
      table["lastAction"] = {{"uid", seat["uid"]}, {"action", 1}, {"number", 1}, {"nextUids", {seat["uid"]}}};
    }
    seat["handList"] = tiles;
  }
  if (edit) edit(table);
  sendMsg(ON_SEAT_START, pf::Table{{"data", table}});
}

// A single-play table on a running scene: the real seat driver and mode manager, the table art on
// the search paths, and a root layer of the single-play table over the room 1023 (four seats)
// unless the test names another.
class TableFixture : public aitest::AiRoundTest {
 protected:
  void SetUp() override {
    aitest::AiRoundTest::SetUp();
    AiManager::reset();
    gMgr().initPublishListener();  // the push listeners start as at start-up
    auto& files = pf::FileUtils::getInstance();
    files.addSearchPath(MJ_SOURCE_DIR + "/", true);
    for (const char* folder : {"res/", "res/texture/", "res/equip/"}) {
      files.addSearchPath(std::string(MJ_SOURCE_DIR + "/") + folder, true);
    }
    testsupport::useSourceAudio();
    for (const char* atlas : kScreenAtlases) DisplayHelpers::addPVRSpriteFrames(atlas);  // as the table's controller loads them
    for (DataTableHolder* t : {&HandConfig(), &AdornConfig(), &CardBackgroundConfig()}) t->reload();
    scene_ = pf::Scene::create();
    pf::Director::getInstance().runWithScene(scene_);
    frame(0);
    gMgr().getUserManager()->setBean(40000);
    ASSERT_EQ(single().enterRoomWithId(hallId_, roomId_, false), 0);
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
  // A dealt hand: the round starts, its deal reload runs, the compass spins and the sides deal.
  void dealHand() {
    ASSERT_TRUE(single().startGame());
    finishDeal();
  }
  // Frames until the running deal has ended.
  void finishDeal() {
    root_->reloadData();
    frame(0.001f);
    for (int i = 0; i < 200 && root_->getIsDealing(); ++i) frame(0.05f);
    ASSERT_FALSE(root_->getIsDealing());
    frame(0.1f);  // the redraw after the deal's end
  }
  // A started round replaced by a fixture deal (see useFixtureDeal); the deal is not run.
  void startWithHands(const std::vector<int>& own, const std::vector<std::vector<int>>& robots,
                      const std::function<void(pf::Table&)>& edit = nullptr) {
    ASSERT_TRUE(single().startGame());
    useFixtureDeal(own, robots, edit);
  }
  // The seat that plays just before the own one: the one on its left.
  static int uidBeforeOwn() { return single().getSeatData()->getUidWithDirection(kLeftIndex).value_or(0); }

  // The single-play room the table opens; a variant's test sets its own before SetUp.
  int hallId_ = 102, roomId_ = 1023;
  pf::ScenePtr scene_;
  std::shared_ptr<GameSingleRootLayer> root_;
};

// The claim menu's actions while its row is out on the table; none while it is away.
inline std::vector<int> shownMenuActions(const SeatActionMenuNode& menu) {
  std::vector<int> actions;
  if (menu.getRootNode()->getPositionX() >= 0) return actions;
  for (const auto& button : menu.getButtons()) actions.push_back(menu.getActionOfButton(*button));
  return actions;
}

// The seat table's last action becomes a discard of `tile` by `from`, lying in its discards, that
// the `next` seats may answer.
inline void discardTo(pf::Table& table, int from, int tile, const std::vector<int>& next) {
  for (auto& seat : table["playerCards"]) {
    if (seat["uid"] == from) seat["outList"] = pf::Table::array({{{"card", tile}, {"status", 0}}});
  }
  table["lastAction"] = {{"uid", from}, {"action", MjAction::kDiscard}, {"cards", {tile}},
                         {"number", 7}, {"nextUids", next}};
}

// The node's box in screen coordinates.
inline pf::Rect screenBox(const pf::Node& node) {
  const pf::Size size = node.getContentSize();
  const pf::Vec2 lower = node.convertToWorldSpace(pf::Vec2(0, 0));
  const pf::Vec2 upper = node.convertToWorldSpace(pf::Vec2(size.width, size.height));
  return pf::Rect(lower.x, lower.y, upper.x - lower.x, upper.y - lower.y);
}

// A tap at the centre of a node.
using testsupport::tap;

// Counts the bus events of the given names and keeps their payloads, in order.
struct BusLog {
  explicit BusLog(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      regMsg(this, [this, name](const std::string&, const BusPayload& payload) {
        events.emplace_back(name, payload.data);
      }, name);
    }
  }
  ~BusLog() { unregAllMsg(this); }
  BusLog(const BusLog&) = delete;
  BusLog& operator=(const BusLog&) = delete;
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& [event, data] : events) n += event == name;
    return n;
  }
  std::vector<std::pair<std::string, pf::Table>> events;
};

}  // namespace mj::tabletest
