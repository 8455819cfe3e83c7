/*
 * Builds a column of buttons that send table requests to the online-game and seat managers, and
 * one that replaces this window with the game runner. Entering a table first passes a chain of
 * checks (network, profile, affordable room), and the first that fails ends the attempt. The
 * answers are not listened for here.
 */
#include "devtools/TestRequestSeatLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/room/RoomData.h"
#include "services/models/room/RoomManager.h"
#include "services/models/user/UserManager.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/seat/SeatManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ViewRegistry.h"

namespace mj {

namespace {
constexpr int kReadyHall = 31;
constexpr int kReadyRoom = 311;

ScreenContextPtr screen() { return app() ? app()->getScreen() : nullptr; }
}  // namespace

std::shared_ptr<TestRequestSeatLayer> TestRequestSeatLayer::create() { return TestLayerBase::make<TestRequestSeatLayer>(); }

void TestRequestSeatLayer::buildContent() {
  uid_ = storedUid();
  const int uid = static_cast<int>(uid_);
  // Handlers that call members hold a weak pointer, so a button does not keep its own window
  // alive. shared_from_this needs an owning shared_ptr, so this must not run from a constructor.
  std::weak_ptr<TestRequestSeatLayer> weak = std::static_pointer_cast<TestRequestSeatLayer>(shared_from_this());
  auto two = addButton("进桌（二人）", [weak] {
    if (auto self = weak.lock()) self->enterTable(k2ClassicHall);
  });
  auto four = addButton("进桌（四人）", [weak] {
    if (auto self = weak.lock()) self->enterTable(k4ClassicHall);
  });
  addButton("准备", [uid] { gMgr().getGameOnlineManager()->requestReady(uid, kReadyHall, kReadyRoom); });
  addButton("换桌", [uid] { gMgr().getGameOnlineManager()->requestChange(uid, kReadyHall, kReadyRoom); });
  addButton("强退", [uid] { gMgr().getGameOnlineManager()->requestForceLeave(uid); });
  addButton("恢复", [uid] { gMgr().getSeatManager()->requestRestore(uid); });
  addButton("进入打牌", [weak] {
    if (auto self = weak.lock()) self->openGameRunner();
  });
  // The column must be laid out before the position is read. Both entry buttons then share the
  // first one's height, 125 to the left and right of its place.
  layoutColumn(70);
  // The two table-entry buttons stand side by side at the top.
  const pf::Vec2 top = two->getPosition();
  two->setPosition(top.x - 125, top.y);
  four->setPosition(top.x + 125, top.y);
}

void TestRequestSeatLayer::enterTable(int hall) {
  auto running = screen();
  if (!running || !running->checkNetword()) return;
  auto user = gMgr().getUserManager();
  // The profile must be loaded before the gold is used to choose a room.
  if (!user->getUserData()) {
    toast(kNoProfile);
    return;
  }
  // A null room is taken as too little gold: the purchase alert is shown and no enter request goes
  // out.
  const RoomData* room = gMgr().getRoomManager()->getRoomWithHallIdAndGold(hall, user->getGold());
  if (!room) {
    if (auto alerts = running->getAlertRootLayer()) {
      alerts->addAlertLayer({{"title", "金币不足"},
                             {"msg", "您的金币不足以进入牌局，马上购买10,000金币吧！"},
                             {"leftBtnTitle", "取   消"},
                             {"leftBtnType", kOrangeButton},
                             {"rightBtnTitle", "购   买"},
                             {"rightBtnType", kGreenButton},
                             {"needCloseBtn", false}});
    }
    return;
  }
  gMgr().getGameOnlineManager()->requestEnter(static_cast<int>(uid_), room->getHallId(), room->getRoomId());
}

void TestRequestSeatLayer::openGameRunner() {
  auto parent = getParent();
  pf::NodePtr runner;
  try {
    runner = ViewRegistry::createView("test.TestGameLayer");
  } catch (const std::exception&) {
  }
  // A view that cannot be created leaves runner null, and this window stays open.
  if (!parent || !runner) return;
  parent->addChild(runner);
  // The runner is attached first. The tap handler's locked pointer keeps this window alive through
  // its own removal.
  removeFromParent();
}

}  // namespace mj
