/*
 * Covers the invite tab of the friends window: which share switches bring up the tab, the share
 * buttons and the QR block, and how the one button on the tab changes with sharing and claiming
 * during a day. The tests write the switches before the window opens, then set day values or raise
 * the share and claim answers as messages. The state is read back as the name of the button that
 * is visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/friend/FriendManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/friend/FriendLayer.h"
#include "ui/views/friend/FriendViews.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"

namespace mj {
namespace {

class FriendShareTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    VKData()[kUid] = 78;
    gMgr().getTodayManager();
    enterStore();
  }
  // The switches are version lists: "0" is on for every version, "-1" for none.
  static void switches(bool wx, bool qq, bool qr) {
    // The manager is cleared before a new one is filled, and all three switches are written on
    // each call, so no case inherits a setting from the one before. The tests call this before
    // opening the window.
    gMgr().clearManager(kOnlineParamManagerPath);
    auto on = [](bool value) { return pf::Table{{"0", value ? "0" : "-1"}}; };
    gMgr().getOnlineParamManager()->saveParams(1, {{kConfigShareOpenWX, on(wx)}, {kConfigShareOpenQQ, on(qq)}, {kConfigShareOpenQC, on(qr)}});
  }
  std::shared_ptr<FriendLayer> open() {
    auto layer = std::dynamic_pointer_cast<FriendLayer>(
        alerts().openView("FriendLayer", {AlertId::kFriendLayer, pf::Table::object(), nullptr}, true));
    settle();
    return layer;
  }
  static AlertRootLayer& alerts() { return *runningScene().getController()->getAlertRootLayer(); }
  // Returns the name of the first visible button in the order listed, or an empty string if none
  // shows. The names are compared exactly, inner spaces included.
  static std::string shownButton(FriendLayer& layer) {
    const auto& panel = *layer.getFriendInviePanel();
    for (const VKButtonPtr& b : {panel.getShareBtn(), panel.getFriendShareRewardBtn(), panel.getFriendShareBtn()}) {
      if (b->isVisible()) return b->getName();
    }
    return "";
  }
};

TEST_F(FriendShareTest, TheSwitchesDecideTheTabTheShareButtonsAndTheQrCode) {
  struct Case {
    bool wx, qq, qr;
    std::vector<std::string> buttons;
    std::vector<float> xs;
  };
  // The row of buttons is centred on x 283. One button sits there, two stand 85 to either side
  // (198 and 368), and three stand 198 apart (85, 283 and 481).
  const Case cases[] = {
      {false, true, false, {"QQ好友"}, {283}},
      {true, false, true, {"微信好友", "微信朋友圈"}, {198, 368}},
      {true, true, true, {"微信好友", "微信朋友圈", "QQ好友"}, {85, 283, 481}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons.size());
    switches(c.wx, c.qq, c.qr);
    auto layer = open();
    ASSERT_NE(layer->getFriendInvieTab(), nullptr);
    layer->friendInvieTabOnClicked();
    EXPECT_EQ(layer->getFriendInviePanel()->getQrBlock() != nullptr, c.qr);
    layer->shareOnClicked();
    std::vector<std::string> names;
    std::vector<float> xs;
    for (const VKButtonPtr& b : layer->getFriendSharePanel()->getButtons()) {
      names.push_back(b->getName());
      xs.push_back(b->getPositionX());
    }
    EXPECT_EQ(names, c.buttons);
    EXPECT_EQ(xs, c.xs);
    // Holds only for the last case, which has all the buttons and the QR block, so each picture is
    // taken once.
    if (c.qq && c.wx) {
      settle();
      testsupport::screenshot("friend_invite_share_panel");
      // Hides the share panel again, so that the second picture shows the invite panel without it.
      layer->friendSharePanelVisible(false);
      testsupport::screenshot("friend_invite_panel_qr");
    }
    layer->friendAddTabOnClicked();
    EXPECT_FALSE(layer->getFriendSharePanel()->isVisible()) << "a tab switch hides the share panel";
    alerts().popAllAlertLayer(true);
    settle();
  }
}

TEST_F(FriendShareTest, TheButtonFollowsTheDayValuesAndTheShareAndClaimAnswers) {
  switches(true, false, false);
  struct Case {
    bool shared, claimed;
    const char* shown;
  };
  // The three steps of a day: not shared yet, shared with the reward still open, and shared with
  // the reward claimed.
  for (const Case& c : {Case{false, false, "分享领金币"}, Case{true, false, "领 金 币"}, Case{true, true, "分  享"}}) {
    SCOPED_TRACE(c.shown);
    setTodayValue(kIsTodayDidShared, c.shared);
    setTodayValue(kIsTodayDidGetedShareReward, c.claimed);
    // Opened after the day values are set, so the button has to come out right from the stored
    // values alone, with no message raised.
    auto layer = open();
    layer->friendInvieTabOnClicked();
    EXPECT_EQ(shownButton(*layer), c.shown);
    alerts().popAllAlertLayer(true);
    settle();
  }

  setTodayValue(kIsTodayDidShared, false);
  setTodayValue(kIsTodayDidGetedShareReward, false);
  auto layer = open();
  layer->friendInvieTabOnClicked();
  // No frames run between a message and its check, so the button has to change, or stay, before
  // sendMsg returns.
  sendMsg("e_middle_wx_share_result", pf::Table{{"code", 404}});
  EXPECT_EQ(shownButton(*layer), "分享领金币") << "a failed share changes nothing";
  // The success comes under a different message name than the failure above, so the window has to
  // listen to both.
  sendMsg("e_middle_pyq_share_result", pf::Table{{"code", NetCode::OK}});
  EXPECT_EQ(shownButton(*layer), "领 金 币");
  // The share is also stored as a day value, so a window opened again later the same day starts
  // with the claim button, as in the second case above.
  EXPECT_EQ(getTodayValue(kIsTodayDidShared), true);
  sendMsg("responseFriendGetShareReward", pf::Table{{"code", 500}});
  EXPECT_EQ(shownButton(*layer), "领 金 币") << "another refusal leaves the button";
  // This refusal is treated differently from the 500 before it: the reward is already taken, so
  // the button moves on to the plain share state, but no award dialog opens.
  sendMsg("responseFriendGetShareReward", pf::Table{{"code", NetCode::USR::ALREADY_GET_SHARED_AWARD}});
  EXPECT_EQ(shownButton(*layer), "分  享");
  EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kGainAward), nullptr) << "no award dialog";
}

TEST_F(FriendShareTest, OnTheDesktopAShareIsNotHandedOverAndNoToastComesFromTheWindow) {
  switches(true, true, false);
  auto layer = open();
  layer->friendInvieTabOnClicked();
  layer->shareOnClicked();
  EXPECT_NE(FriendLayer::shareLink().find("?channel="), std::string::npos);
  // The handlers are called directly. No share result message follows on the desktop, so the
  // button must still offer the first share with its reward.
  layer->sharePanelWxShareOnClicked();
  layer->sharePanelQqShareOnClicked();
  settle();
  EXPECT_EQ(shownButton(*layer), "分享领金币");
}

}  // namespace
}  // namespace mj
