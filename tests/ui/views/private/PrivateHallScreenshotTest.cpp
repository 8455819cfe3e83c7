// The private hall as the player sees it, with every share way on and seven card friends, and with
// no share way and no card friend; the pictures go to the test output for people to look at.
#include <gtest/gtest.h>

#include "services/configs/PrivateHallConfig.h"
#include "ui/controllers/PrivateHallFixture.h"
#include "ui/views/private/CardFriendListView.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/views/private/PrivateGameRuleAlertLayer.h"

namespace mj::fixture {
namespace {

class PrivateHallScreenshotTest : public PrivateHallFixture {
 protected:
  // The texts of the labels under a node, depth first.
  static void collectTexts(const pf::Node& node, std::vector<std::string>& texts) {
    if (auto* label = dynamic_cast<const pf::Label*>(&node); label && node.isVisible()) texts.push_back(label->getString());
    for (const auto& child : node.getChildren()) {
      if (child->isVisible()) collectTexts(*child, texts);
    }
  }
  // The strip's rows that lie wholly inside its table.
  static int wholeCellsShown(const CardFriendListView& strip) {
    const auto& table = strip.getTableView();
    const pf::Vec2 low = table->convertToWorldSpace(pf::Vec2());
    const pf::Vec2 high = table->convertToWorldSpace(pf::Vec2(table->getContentSize().width, table->getContentSize().height));
    int whole = 0;
    for (const auto& cell : table->getCellsInUse()) {
      const pf::Vec2 bottom = cell->convertToWorldSpace(pf::Vec2());
      const pf::Vec2 top = cell->convertToWorldSpace(pf::Vec2(0, cell->getContentSize().height));
      whole += bottom.y >= low.y - 0.5f && top.y <= high.y + 0.5f;
    }
    (void)high;
    return whole;
  }
  static bool shows(const pf::Node& node, const std::string& text) {
    std::vector<std::string> texts;
    collectTexts(node, texts);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST_F(PrivateHallScreenshotTest, EveryShareWayOnAndSevenCardFriends) {
  setShareWays(true, true, true);
  makeFriends(7);
  using Status = CardFriendStatusConfig;
  const std::pair<bool, Status> presence[] = {{true, Status::kFree},  {true, Status::kPlay},  {true, Status::kWatch},
                                              {true, Status::kFree},  {false, Status::kPlay}, {false, Status::kFree},
                                              {true, Status::kFree}};
  for (int i = 0; i < 7; ++i) service->setPresence(kFriend1 + i, presence[i].first, static_cast<int>(presence[i].second));
  service->setRoomState(kOwn, static_cast<int>(PrivateRoomStatus::kPause), 3);
  enterHall();
  frames(0.5);
  const pf::Image shot = testsupport::screenshot("private_hall_all_ways_seven_friends");
  EXPECT_EQ(shot.width(), 1138);
  EXPECT_EQ(root().getNameLabel()->getNameLabel()->getPlainText(),
            std::string(kNickname) + "的牌友房(房号:" + std::to_string(service->roomNumberOf(kOwn)) + ")");
  EXPECT_EQ(root().getRoomSpriteNode()->getRoomLabel()->getPlainText(), "3人 暂停中");
  EXPECT_TRUE(shows(*root().getRoomSpriteNode(), "告诉牌友房号 邀请朋友入房"));
  EXPECT_TRUE(shows(*root().getSearchNode(), "输入牌友房号 去牌友房间切磋"));
  ASSERT_NE(root().getInviteNode(), nullptr);
  EXPECT_TRUE(root().getInviteNode()->getWXButton() && root().getInviteNode()->getQQButton() &&
              root().getInviteNode()->getQRButton());
  const auto& strip = root().getCardFriendListView();
  EXPECT_FALSE(strip->getTipNode()->isVisible());
  // Five whole heads fit; the strip does not scroll to the others.
  EXPECT_EQ(wholeCellsShown(*strip), 5);

  // The operation list opens in the strip's place, under the top bar.
  hall()->onCardFriendListButtonClicked(*strip);
  frames(0.5);
  const auto list = root().getOperationListView();
  ASSERT_NE(list, nullptr);
  testsupport::screenshot("private_hall_operation_list");
  const pf::Vec2 listTop = list->convertToWorldSpace(pf::Vec2(0, list->getContentSize().height));
  const pf::Vec2 stripTop = strip->convertToWorldSpace(pf::Vec2(0, strip->getContentSize().height));
  EXPECT_FLOAT_EQ(listTop.y, stripTop.y);
  EXPECT_LE(listTop.y, 640 - 56);
}

TEST_F(PrivateHallScreenshotTest, NoShareWayAndNoCardFriend) {
  setShareWays(false, false, false);
  enterHall();
  frames(0.5);
  testsupport::screenshot("private_hall_no_ways_no_friends");
  EXPECT_EQ(root().getInviteNode(), nullptr);
  const auto& strip = root().getCardFriendListView();
  EXPECT_TRUE(strip->getTipNode()->isVisible());
  EXPECT_TRUE(shows(*strip->getTipNode(), "你还没有\n牌友哦!"));
  EXPECT_FALSE(shows(*strip->getTipNode(), "提示:"));
  EXPECT_EQ(root().getRoomSpriteNode()->getRoomLabel()->getPlainText(), "0人 空闲");
}

// The rules icon of the bottom bar opens the rules dialog over the hall.
TEST_F(PrivateHallScreenshotTest, TheRulesDialogFromTheHall) {
  enterHall();
  frames(0.5);
  ASSERT_EQ(root().getBottomNode()->getButtons().size(), 3u);
  testsupport::tap(*root().getBottomNode()->getButtons()[1]);
  frames(0.5);
  const auto& open = hall()->getAlertRootLayer()->getAlertArr();
  ASSERT_EQ(open.size(), 1u);
  auto rules = std::dynamic_pointer_cast<PrivateGameRuleAlertLayer>(open.back());
  ASSERT_NE(rules, nullptr);
  testsupport::screenshot("private_hall_rules");
  testsupport::tap(*rules->getFrameNode()->getCloseNode());
  frames(0.3);
  EXPECT_TRUE(hall()->getAlertRootLayer()->getAlertArr().empty());
}

}  // namespace
}  // namespace mj::fixture
