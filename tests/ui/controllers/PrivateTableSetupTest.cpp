// The host's round setup at the private table: its start button opens the setup dialog from the
// room's setting and the server's round options, the dialog's close brings the button back, and a
// confirmed choice reaches the server, against the loopback private-room service over the socket.
#include <gtest/gtest.h>

#include "support/Tap.h"
#include "ui/controllers/PrivateTableFixture.h"
#include "ui/views/private/GameSettingAlertLayer.h"

namespace mj::fixture {
namespace {

using testsupport::tap;
using Group = GameSettingAlertLayer::Group;
using S = PrivateRoomStatus;
constexpr int st(PrivateRoomStatus status) { return static_cast<int>(status); }

class PrivateTableSetupTest : public PrivateTableFixture {
 protected:
  // The own room with three card friends seated, waiting for the host's setup.
  void hostFullDesk() {
    makeFriends(3);
    service->setRoundOptions({4, 8, 16, 24});
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(scriptedEnter(kFriend1 + i, kOwn));
    // The desk is full: the room waits for the host's setup.
    service->setRoomState(kOwn, st(S::kSetting), 4);
    ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
    ASSERT_TRUE(framesUntil([] { return table()->getRoomStatus() == st(S::kSetting); }));
    ASSERT_TRUE(shown(ui().getTurnStartButton()));
  }
  // The start button tapped as the host does; the setup dialog it opened.
  static GameSettingAlertLayerPtr tapStart() {
    tap(*ui().getTurnStartButton());
    const auto& open = table()->getPrivateAlertRootLayer()->getAlertArr();
    auto dialog = open.empty() ? nullptr : std::dynamic_pointer_cast<GameSettingAlertLayer>(open.back());
    return dialog;
  }
  static bool isOpen(const AlertLayerBasePtr& dialog) {
    for (const auto& open : table()->getPrivateAlertRootLayer()->getAlertArr())
      if (open == dialog) return true;
    return false;
  }
  static void tapValue(const GameSettingAlertLayer& dialog, Group group, int value) {
    for (const auto& button : dialog.getButtons(group)) {
      if (button->getTag() == value) return tap(*button);
    }
    ADD_FAILURE() << "no button of value " << value << " in group " << group;
  }
};

TEST_F(PrivateTableSetupTest, TheStartButtonOpensTheSetupAndItsCloseBringsTheButtonBack) {
  ASSERT_NO_FATAL_FAILURE(hostFullDesk());
  auto dialog = tapStart();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(shown(ui().getTurnStartButton()));
  std::vector<int> counts;
  for (const auto& button : dialog->getButtons(Group::kGameNum)) counts.push_back(button->getTag());
  EXPECT_EQ(counts, (std::vector<int>{4, 8, 16, 24})) << "the server's round options";
  EXPECT_EQ(dialog->getSelectedValue(Group::kGameNum), 4) << "a room never set up takes the first count";
  EXPECT_EQ(dialog->getSelectedValue(Group::kAnte), 1000) << "room 4021's stake";
  frames(0.3);
  tap(*dialog->getFrameNode()->getCloseNode());
  EXPECT_FALSE(isOpen(dialog));
  EXPECT_TRUE(shown(ui().getTurnStartButton()));
  EXPECT_EQ(table()->getRoomStatus(), st(S::kSetting)) << "closing sends nothing";
}

TEST_F(PrivateTableSetupTest, TheConfirmedChoiceIsTheRoomsSettingOnTheServer) {
  ASSERT_NO_FATAL_FAILURE(hostFullDesk());
  auto dialog = tapStart();
  ASSERT_NE(dialog, nullptr);
  frames(0.3);
  // The own 5000 gold admit the first stake only.
  tapValue(*dialog, Group::kAnte, 2000);
  tapValue(*dialog, Group::kAnte, 1000);
  tapValue(*dialog, Group::kPlayType, 3);
  tapValue(*dialog, Group::kGameNum, 8);
  tapValue(*dialog, Group::kPayType, 1);
  tap(*dialog->getConfirmButton());
  ASSERT_TRUE(framesUntil([] { return table()->getRoomStatus() == st(S::kComfirm); }));
  EXPECT_FALSE(isOpen(dialog));
  const pf::Table setting = service->settingOf(kOwn);
  EXPECT_EQ(setting.value("roundNum", 0), 8);
  EXPECT_EQ(setting.value("payType", -1), 1);
  EXPECT_EQ(setting.value("roomId", 0), 4031) << "the first stake of the second variant";

  // The next setup starts from the room's setting.
  service->confirmSeries(kFriend1, false);
  ASSERT_TRUE(framesUntil([] { return table()->getRoomStatus() == st(S::kSetting); }));
  frames(0.3);
  dialog = tapStart();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getSelectedValue(Group::kAnte), 1000);
  EXPECT_EQ(dialog->getSelectedValue(Group::kPlayType), 3);
  EXPECT_EQ(dialog->getSelectedValue(Group::kGameNum), 8);
  EXPECT_EQ(dialog->getSelectedValue(Group::kPayType), 1);
}

}  // namespace
}  // namespace mj::fixture
