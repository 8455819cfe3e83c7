#pragma once
#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "table/ai/AiManager.h"
#include "table/seat/SeatManager.h"
#include "ui/controllers/PrivateHallFixture.h"
#include "ui/controllers/PrivateTableController.h"
#include "ui/views/private/table/PrivatePauseLayer.h"
#include "ui/views/private/table/PrivateTableRootLayer.h"
#include "ui/views/private/table/PrivateTableUiLayer.h"
#include "ui/uikit/RichLabel.h"
#include "support/SourceTree.h"

namespace mj::fixture {

// The private table of a running client logged in as kOwn over the real socket, in a room of the
// loopback private-room service: the own room (kOwn hosts it) or that of the scripted host kHost,
// whose card friend kOwn is, seated or watching. Frames run on the virtual clock.
class PrivateTableFixture : public PrivateHallFixture {
 public:
  static constexpr int kHost = kFriend1;
  static constexpr int kOwnSeat = 0;  // the enter request lets the server choose a free seat
  static constexpr int kWatch = PrivatePlayerData::kWatchPosition;

 protected:
  void SetUp() override {
    // The robot scheduler outlives the managers: one left by an earlier case listens on a bus
    // that is gone, and the own seat's time-outs would never reach the table.
    AiManager::reset();
    PrivateHallFixture::SetUp();
    // The table's art goes by paths from the source tree's top (the settlement cards' layout among
    // them), as from a package's top.
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");
  }
  void TearDown() override {
    PrivateHallFixture::TearDown();
    AiManager::reset();
  }
  // Enters the room of `host` (opened by the scripted host first unless it is the own room) at the
  // position asked and waits for the table to draw its first status.
  void enterTable(int host, int position = kOwnSeat) {
    if (host != kOwn) {
      service->makeFriends(kOwn, host);
      if (!service->positionOf(host, host)) {
        ASSERT_NO_FATAL_FAILURE(scriptedEnter(host, host));
      }
    }
    enterHall();
    auto rooms = gMgr().getPrivateManager();
    rooms->setHostId(host);
    ASSERT_TRUE(rooms->requestEnterRoom(host, 0, position).ok);
    ASSERT_TRUE(framesUntil([&] { return table() && table()->getRoomStatus().has_value(); }));
    frames(0.1);
  }
  // The own player leaves the room (as the server sees it) and the table for another screen.
  void leaveTable() {
    service->leave(kOwn);
    ASSERT_TRUE(app_->enterScene("StoreScene", std::nullopt, "", 0));
    frames(0.1);
  }
  // A scripted player, made the host's card friend, enters the host's room.
  void scriptedEnter(int uid, int host, int position = kOwnSeat) {
    if (uid != host) service->makeFriends(uid, host);
    ASSERT_EQ(service->enter(uid, host, position), 200) << uid;
  }
  // Scripted players sitting down in the host's room until its desk is full.
  void fillDesk(int host, std::vector<int> uids) {
    for (int uid : uids) ASSERT_NO_FATAL_FAILURE(scriptedEnter(uid, host));
    frames(0.1);
  }

  static PrivateTableController* table() {
    auto* scene = dynamic_cast<SceneBase*>(pf::Director::getInstance().getRunningScene().get());
    return scene ? dynamic_cast<PrivateTableController*>(scene->getController().get()) : nullptr;
  }
  static PrivateTableUiLayer& ui() { return *table()->getPrivateUiLayer(); }
  static bool shown(const pf::NodePtr& node) { return node && node->isVisible(); }
  static std::string tipText() {
    const auto& label = ui().getDeskTipLabel();
    return label ? label->getString().value_or("") : "";
  }
  std::vector<std::string> tableToasts() const { return testsupport::toastTexts(*table()); }
  std::vector<int> tableDialogs() const { return testsupport::openDialogIds(*table()); }
};

}  // namespace mj::fixture
