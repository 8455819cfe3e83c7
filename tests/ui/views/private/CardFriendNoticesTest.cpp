// The card-friend notices and the move-to-room notice on a running screen: what they show, which
// of their buttons close them, and that neither the back key nor a tap outside does.
#include <gtest/gtest.h>

#include <functional>

#include "services/utils/HeadImageFunctions.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/views/private/CardFriendAddAlertLayer.h"
#include "ui/views/private/CardFriendFullAlertLayer.h"
#include "ui/views/private/MoveToPrivateAlertLayer.h"
#include "support/BackKey.h"
#include "support/ScreenFixture.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj {
namespace {

using testsupport::tap;

// The tests run on the store screen, so a notice that closes here does so away from the home
// screen. Notices go onto the alert root layer of the controller the app has at that moment, and
// alerts() asks for it anew on each call.
class CardFriendNoticesTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    enterStore();
  }
  AlertRootLayer& alerts() { return *app_->getController()->getAlertRootLayer(); }
  // Compares pointers, not kinds of notice, so an earlier notice of the same class cannot stand in
  // for the one under test.
  bool isOpen(const AlertLayerBasePtr& alert) {
    for (const auto& open : alerts().getAlertArr())
      if (open == alert) return true;
    return false;
  }
  // Hands back the concrete type, so a test can go on to the notice's own labels and buttons,
  // which the base pointer would hide. It settles first, so the notice is in place before it is
  // read or tapped.
  template <class Notice>
  std::shared_ptr<Notice> push(std::shared_ptr<Notice> notice) {
    alerts().pushAlertLayer(notice);
    settle();
    return notice;
  }
  // The back key and a tap in the dim corner of the screen leave it open.
  void expectStaysOnBackAndOutside(const AlertLayerBasePtr& notice) {
    // Both inputs go in before a single settle and check: a failure says that one of them closed
    // the notice, but not which.
    testsupport::pressBackKey();
    testsupport::tapAt(pf::Vec2(5, 5));
    settle();
    EXPECT_TRUE(isOpen(notice));
  }
};

TEST_F(CardFriendNoticesTest, TheAddedNoticeShowsTheDefaultPlayerAndItsOneButtonCloses) {
  auto notice = push(CardFriendAddAlertLayer::create());
  EXPECT_EQ(notice->getFrameNode()->getTitleLabel()->getString(), "牌友增加");
  EXPECT_EQ(notice->getNameLabel()->getString(), "玩家");
  // Created without a player, the notice falls back to the name 玩家 and to the default head for sex
  // 0.
  EXPECT_EQ(notice->getHeadNode()->getNetImage()->getDefaultSpriteName(), getDefaultHeadImage(0)) << "the woman's head";
  EXPECT_EQ(notice->getOkButton()->getTitleForState(kNormalButtonState).value_or(""), "确  定");
  EXPECT_EQ(notice->getConfirmButton(), nullptr) << "no search buttons";
  expectStaysOnBackAndOutside(notice);
  testsupport::screenshot("card_friend_add");
  tap(*notice->getOkButton());
  settle();
  EXPECT_FALSE(isOpen(notice));
}

TEST_F(CardFriendNoticesTest, TheFullNoticeClosesByEachOfItsButtons) {
  struct Case {
    const char* what;
    std::function<void(CardFriendFullAlertLayer&)> press;
  };
  // The first two cases tap a real button; the last calls the frame's close handler directly, so
  // it covers the handling of the close and not the hit on the button.
  const Case cases[] = {
      {"取  消", [](CardFriendFullAlertLayer& n) { tap(*n.getCancelButton()); }},
      {"整理牌友", [](CardFriendFullAlertLayer& n) { tap(*n.getTidyButton()); }},
      {"the frame's close button", [](CardFriendFullAlertLayer& n) { n.frameNodeDidClickedClose(n); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a new notice, because the one before was closed by its own button.
    auto notice = push(CardFriendFullAlertLayer::create());
    EXPECT_EQ(notice->getTextLabel()->getString(), "牌友已满，不可申请进入房间");
    expectStaysOnBackAndOutside(notice);
    // The cases are walked by reference, so comparing addresses picks out the first one and the
    // picture is taken once.
    if (&c == &cases[0]) testsupport::screenshot("card_friend_full");
    c.press(*notice);
    settle();
    EXPECT_FALSE(isOpen(notice));
  }
}

TEST_F(CardFriendNoticesTest, TheMoveNoticeShowsTheHostAndHisDefaultHeadBySex) {
  struct Case {
    const char* what;
    pf::Table push;
    std::int64_t uid;
    std::string roomId, name;
    int sex;
  };
  // The first name holds <b>, which has to come back from the label as plain characters. With no
  // fields at all the notice still opens: the uid and the sex count as 0, the room line reads 房号:0
  // and the name is empty.
  const Case cases[] = {
      {"a full push", {{"fromuid", 702}, {"rid", 800123}, {"fromname", "房主<b>"}, {"sex", 1}}, 702, "房号:800123", "房主<b>", 1},
      {"no fields", pf::Table::object(), 0, "房号:0", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto notice = push(MoveToPrivateAlertLayer::create(c.push));
    EXPECT_EQ(notice->getUid(), c.uid);
    EXPECT_EQ(notice->getRoomIdLabel()->getString(), c.roomId);
    EXPECT_EQ(notice->getNameLabel()->getString(), c.name);
    // The expected head is worked out from the case's sex, so sex 1 and the fallback 0 are both
    // covered.
    EXPECT_EQ(notice->getHeadNode()->getNetImage()->getDefaultSpriteName(), getDefaultHeadImage(c.sex));
    EXPECT_FALSE(notice->getHeadNode()->getEnabled());
    EXPECT_EQ(notice->getLeftButton()->getTitleForState(kNormalButtonState).value_or(""), "取  消");
    EXPECT_EQ(notice->getRightButton()->getTitleForState(kNormalButtonState).value_or(""), "前  往");
    expectStaysOnBackAndOutside(notice);
    notice->frameNodeDidClickedClose(*notice);
    settle();
    EXPECT_FALSE(isOpen(notice)) << "the frame's close button closes it off the home screen";
  }
}

}  // namespace
}  // namespace mj
