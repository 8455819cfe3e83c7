// The host's invite list at his own table, kept up to date by the room's pushes over the real
// socket while it is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/configs/AlertIdConfig.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/controllers/PrivateTableFixture.h"
#include "ui/views/private/table/InviteListViewAlertLayer.h"
#include "ui/views/private/table/PrivateGameHeadNode.h"
#include "ui/views/private/table/PrivatePlayerManagerLayer.h"

namespace mj::fixture {
namespace {

// The ids follow kFriend1 one by one, and the expected rows below list them in that rising order.
constexpr int kFriend2 = PrivateHallFixture::kFriend1 + 1;
constexpr int kFriend3 = PrivateHallFixture::kFriend1 + 2;
// The status alone does not pick a row's button: kFriend1 and kFriend3 both get kWatchStatus, yet
// only kFriend3, who watches this very room, is expected with the seat button.
constexpr int kFreeStatus = 0;
constexpr int kWatchStatus = 2;

class PrivateTableInviteListTest : public PrivateTableFixture {
 protected:
  // The share switches are reset through a static call, so they belong to no single dialog;
  // without the reset, values set by setShareWays could carry over into a later test.
  void TearDown() override {
    InviteListViewAlertLayer::resetShareSwitches();
    PrivateTableFixture::TearDown();
  }
  // Looked up afresh on each call, so no caller holds on to a closed dialog; null when no alert
  // with this id is open or it has another type.
  static InviteListViewAlertLayerPtr inviteList() {
    return std::dynamic_pointer_cast<InviteListViewAlertLayer>(
        table()->getPrivateAlertRootLayer()->getAlertLayerWithId(AlertId::kPrivateInviteList));
  }
  // Each row as "uid button".
  static std::vector<std::string> rows() {
    std::vector<std::string> out;
    const auto list = inviteList();
    // A closed list and an open one without cells both give an empty vector, so the test checks
    // separately that the dialog is open.
    if (!list) return out;
    auto& view = *list->getTableView();
    for (std::size_t i = 0; i < view.getNumberOfCells(); ++i) {
      auto cell = std::dynamic_pointer_cast<InviteListViewCell>(view.cellAtIndex(i));
      if (!cell) continue;
      // The label is derived from the seat button's visibility alone: visible gives "上  桌", hidden
      // gives "邀  请".
      const bool seat = cell->getSeatButton()->isVisible();
      out.push_back(std::to_string(cell->getUid()) + (seat ? " 上  桌" : " 邀  请"));
    }
    return out;
  }
  // Polls over frames because a push arrives some time after the service call; the rows must match
  // in number, order and button.
  bool rowsAre(const std::vector<std::string>& expected) {
    return framesUntil([&] { return rows() == expected; });
  }
};

TEST_F(PrivateTableInviteListTest, AnOpenListIsRefilledWhenPlayersEnterLeaveOrChangeSeats) {
  setShareWays(false, false, false);
  makeFriends(3);
  ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
  // The host taps the free seat across the table.
  auto head = ui().getPrivatePlayerLayer()->getPrivateHeadNode(2);
  ASSERT_NE(head, nullptr);
  testsupport::tap(*head);
  frames(0.3);
  ASSERT_NE(inviteList(), nullptr);
  EXPECT_EQ(inviteList()->getDirection(), 2);
  EXPECT_TRUE(shown(inviteList()->getTipNode())) << "no friend is online";
  EXPECT_EQ(inviteList()->getQQButton(), nullptr);
  EXPECT_EQ(inviteList()->getWXButton(), nullptr);

  // Friends come online (the first watches another room); the next push of the room brings them in.
  service->setPresence(kFriend1, true, kWatchStatus);
  service->setPresence(kFriend2, true, kFreeStatus);
  service->setPresence(kFriend3, true, kWatchStatus);
  frames(0.1);
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kFriend3, kOwn, kWatch));
  ASSERT_TRUE(rowsAre({std::to_string(kFriend1) + " 邀  请", std::to_string(kFriend2) + " 邀  请",
                       std::to_string(kFriend3) + " 上  桌"}))
      << "the onlooker here is seated, the others invited, the one watching elsewhere too";
  EXPECT_FALSE(shown(inviteList()->getTipNode()));
  testsupport::screenshot("private_table_invite_list");

  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kFriend2, kOwn));
  ASSERT_TRUE(rowsAre({std::to_string(kFriend1) + " 邀  请", std::to_string(kFriend3) + " 上  桌"}))
      << "a friend who sits down drops out";

  // Moving from onlooker to seat 3 takes kFriend3 off the list, leaving kFriend1 alone.
  service->movePlayer(kOwn, kFriend3, 3);
  ASSERT_TRUE(rowsAre({std::to_string(kFriend1) + " 邀  请"})) << "the seat change refills it";

  service->leave(kFriend2);
  ASSERT_TRUE(rowsAre({std::to_string(kFriend1) + " 邀  请", std::to_string(kFriend2) + " 邀  请"}))
      << "the leaver may be invited again";
  EXPECT_EQ(inviteList()->getDirection(), 2) << "a refill keeps the seat asked for";
}

}  // namespace
}  // namespace mj::fixture
