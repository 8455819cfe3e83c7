// The private hall's own views: the room tile's texts, the banner, and the invite panel's ways.
#include <gtest/gtest.h>

#include <optional>

#include "services/ManagerRegistry.h"
#include "services/configs/PrivateHallConfig.h"
#include "services/configs/CustomConfig.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "ui/views/private/PrivateHallNameNode.h"
#include "ui/views/private/PrivateInviteNode.h"
#include "ui/views/private/PrivateShareLink.h"
#include "ui/views/private/RoomSpriteNode.h"
#include "ui/views/private/SearchSpriteNode.h"
#include "support/ScreenFixture.h"

namespace mj {
namespace {

// Each test builds the views on its own and reads their labels and buttons; no hall screen is
// opened.
class PrivateHallViewsTest : public testsupport::ScreenFixture {};

TEST_F(PrivateHallViewsTest, OnlyThePauseReadsPausedEveryOtherStateAndNoneReadIdle) {
  EXPECT_EQ(RoomSpriteNode::getStatusText(std::nullopt), "空闲");
  // Status 5 is PrivateRoomStatus::kPause, as the tile further down confirms. The eight other
  // values from -1 to 7, like a missing status, must share the idle text, so a state that gains a
  // text of its own fails here.
  for (int status = -1; status <= 7; ++status) {
    EXPECT_EQ(RoomSpriteNode::getStatusText(status), status == 5 ? "暂停中" : "空闲") << status;
  }
  auto tile = RoomSpriteNode::create();
  EXPECT_EQ(tile->getRoomLabel()->getPlainText(), "0人 空闲");
  EXPECT_EQ(tile->getHintLabel()->getString(), "告诉牌友房号 邀请朋友入房");
  tile->updateRoomLabel(3, static_cast<int>(PrivateRoomStatus::kPause));
  EXPECT_EQ(tile->getRoomLabel()->getPlainText(), "3人 暂停中");
  EXPECT_EQ(tile->getPeople(), 3);
  EXPECT_EQ(tile->getStatus(), 5);
  auto search = SearchSpriteNode::create();
  EXPECT_EQ(search->getRoomLabel(), nullptr);
  EXPECT_EQ(search->getHintLabel()->getString(), "输入牌友房号 去牌友房间切磋");
}

TEST_F(PrivateHallViewsTest, TheBannerShowsTheNicknameAsTypedAndKeepsItsOneLabel) {
  PrivateHallNameNode banner;
  EXPECT_EQ(banner.getNameLabel(), nullptr);
  // The nickname holds tags and an entity on purpose of the check: read as markup, the font tags
  // would vanish and the entity would shrink to a bare ampersand. Room number 0 is still written
  // out as a number.
  banner.updateNameLabel("<font color='#ff0000'>A</font>&amp;", 0);
  const auto label = banner.getNameLabel();
  EXPECT_EQ(label->getPlainText(), "<font color='#ff0000'>A</font>&amp;的牌友房(房号:0)");
  banner.updateNameLabel("小明", 800123);
  // The label taken before the second update is the same object afterwards and already shows the
  // new text, so the banner rewrites its label in place and a held pointer stays good.
  EXPECT_EQ(banner.getNameLabel(), label);
  EXPECT_EQ(label->getPlainText(), "小明的牌友房(房号:800123)");
}

// Whether two codes hold the same modules.
bool sameCode(const pf::QrCodeNode& a, const pf::QrCodeNode& b) {
  // Comparing the sizes first keeps the loops inside both codes, as they run to the size of the
  // first one only.
  if (a.getModuleCount() != b.getModuleCount()) return false;
  for (int y = 0; y < a.getModuleCount(); ++y)
    for (int x = 0; x < a.getModuleCount(); ++x)
      if (a.isDark(x, y) != b.isDark(x, y)) return false;
  return true;
}

TEST_F(PrivateHallViewsTest, TheInvitePanelHoldsTheWaysThatAreOnTopToBottomInTheFixedOrder) {
  struct Case {
    PrivateShareWays ways;
    int buttons;
  };
  const Case cases[] = {{{true, true, true}, 3}, {{false, false, true}, 1}, {{true, false, true}, 2}, {{false, true, false}, 1}};
  for (const Case& c : cases) {
    PrivateInviteNode panel(c.ways);
    EXPECT_EQ(panel.getName(), "PrivateInviteNode");
    EXPECT_EQ(panel.getWXButton() != nullptr, c.ways.wx);
    EXPECT_EQ(panel.getQQButton() != nullptr, c.ways.qq);
    EXPECT_EQ(panel.getQRButton() != nullptr, c.ways.qc);
    // The bound starts at the panel's top and falls to each button in turn, so every button must
    // stand strictly lower than the one before. A way that is off is skipped and leaves the bound
    // alone: with WeChat and the QR code on, the code is measured against the WeChat button.
    float above = panel.getContentSize().height;
    int shown = 0;
    for (const auto& button : {panel.getWXButton(), panel.getQQButton(), panel.getQRButton()}) {
      if (!button) continue;
      ++shown;
      EXPECT_LT(button->getPositionY(), above) << c.buttons;
      EXPECT_GT(button->getPositionY(), 0) << c.buttons;
      above = button->getPositionY();
    }
    EXPECT_EQ(shown, c.buttons);
  }
}

TEST_F(PrivateHallViewsTest, TheSmallQrCodeCarriesTheRoomNumberHeldWhenThePanelWasMade) {
  kShareUrl = "http://example.invalid/share";
  auto hall = gMgr().getPrivateHallManager();
  PrivateInviteNode first({false, false, true});
  // This reference must be made before setRoomId, because privateShareLink() takes the room number
  // of the moment. The second panel has to differ from it and match a link built after the change.
  const auto atZero = pf::QrCodeNode::create(privateShareLink(), 100);
  ASSERT_NE(first.getQrCode(), nullptr);
  EXPECT_TRUE(sameCode(*first.getQrCode(), *atZero));
  hall->setRoomId(800123);
  PrivateInviteNode second({false, false, true});
  EXPECT_FALSE(sameCode(*second.getQrCode(), *atZero));
  EXPECT_TRUE(sameCode(*second.getQrCode(), *pf::QrCodeNode::create(privateShareLink(), 100)));
  // The code fills its white square less the margin.
  EXPECT_NEAR(second.getQrCode()->getContentSize().width * second.getQrCode()->getScale(),
              PrivateInviteNode::kQrSide - 2 * PrivateInviteNode::kQrMargin, 0.01);
}

}  // namespace
}  // namespace mj
