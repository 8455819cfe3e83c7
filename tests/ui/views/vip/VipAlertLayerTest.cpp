/*
 * Opens the VIP window on a running scene and checks its three parts: the points bar, the level
 * pages and the daily gift strip. A test puts the player's level and gift into the model, opens
 * the window, then steps time or taps and reads the widgets back. The fixture keeps a pointer to
 * the model it registers, so what a test sets through `vip` is what the window shows. No server
 * answers, so a test that needs an answer sends the manager's message by hand.
 */
#include "ui/views/vip/VipAlertLayer.h"

#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/vip/VipManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/NodeHelpers.h"
#include "services/utils/TodayManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/controllers/components/ItemDialogSupport.h"
#include "ui/views/activity/SignCellInfoLayer.h"
#include "ui/views/reward/RewardViews.h"
#include "ui/views/vip/VipTaskViews.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"

namespace mj {
namespace {

// The VIP model without a server: it counts the requests the window sends.
class CountingVip : public VipManager {
 public:
  // Reports the request as sent, but no response message follows, so the window stays in its
  // waiting state until a test sends one.
  SendResult requestVipDayGiftInfo(std::optional<std::int64_t>) override {
    ++infoAsked;
    return {true, ""};
  }
  SendResult requestGetVipDayGift(std::optional<std::int64_t>) override {
    ++claims;
    return {true, ""};
  }
  int infoAsked = 0;
  int claims = 0;
};

// The order matters: the first two entries are the gold and diamonds with packaged pictures, the
// third has none, and the item card test taps index 1 and expects id 201.
const pf::Table kGift = pf::Table::array({{{"id", 101}, {"count", 5000}}, {{"id", 201}, {"count", 10}}, {{"id", 7202}, {"count", 3}}});

class VipAlertLayerTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    gMgr().getUserDefaultManager();
    gMgr().getTodayManager();
    VKData()[kUid] = 78;
    // The counting model goes in before the store is entered, so a lookup made while the scene is
    // built already finds it.
    vip = replace<CountingVip, VipManager>(kVipManagerPath);
    enterStore();
  }
  // The player's standing as a profile would leave it, without the first-profile request.
  void standAt(int level, long long points) {
    // The old level equals the current one, so no unseen rise is left over. The gift is
    // overwritten with nothing here, so a test that wants one calls setDayGift after standAt.
    vip->setOldVip(level, points, 0);
    vip->setDayGift(nullptr, false);
    vip->setCurrentVip(level, points);
  }
  // The switch is stored as the text "1" or "0", not as a bool, in a table beside the flag that
  // turns the test configuration on.
  static void switchDayAward(bool on) {
    setValue(kOpenTestConfig, true);
    setValue(kTestConfig, {{kConfigVipOpenDayAward, on ? "1" : "0"}});
  }
  // Opens the window by its view name, so the result is cast and is null if another type comes
  // back. It settles before returning; a test that needs the state right after opening has to call
  // openView itself.
  std::shared_ptr<VipAlertLayer> open() {
    auto layer = std::dynamic_pointer_cast<VipAlertLayer>(
        alerts().openView("VipAlertLayer", {AlertId::kVipAlertLayer, pf::Table::object(), nullptr}));
    settle();
    return layer;
  }
  // Looked up afresh on each call, because entering another scene changes the root layer; don't
  // keep the reference across a scene change.
  static AlertRootLayer& alerts() { return *runningScene().getController()->getAlertRootLayer(); }

  std::shared_ptr<CountingVip> vip;
};

// Level 0 has no page of its own, so the window opens on index 0, which is VIP1, and the bar
// counts towards VIP1's 30 points.
TEST_F(VipAlertLayerTest, ANonVipPlayerSeesLevelOneAsTheGoal) {
  standAt(0, 0);
  auto layer = open();
  ASSERT_NE(layer, nullptr);
  const VipTopBarNode& bar = *layer->getTopBar();
  EXPECT_EQ(bar.getLevelText()->getString(), "当前等级：非VIP");
  EXPECT_EQ(NodeHelpers::isGray(*bar.getBadge()), true);
  EXPECT_EQ(bar.getNumber()->getRightNumber(), 30);
  EXPECT_EQ(bar.getTip()->getString(), "距离等级提升还需要<div1 fontcolor=#ff0000>30</div1>VIP积分");
  const VipDetailPageView& pages = *layer->getPages();
  EXPECT_EQ(pages.getPageView()->getCurrentPageIndex(), 0u);
  EXPECT_EQ(pages.getTitle()->getString(), "VIP1福利一览");
  EXPECT_FALSE(pages.getPreviousButton()->getEnabled());
  EXPECT_FALSE(pages.getPreviousHint()->isVisible());
  EXPECT_EQ(pages.getNextHint()->getString(), "查看\nVIP2");
  EXPECT_EQ(vip->infoAsked, 1) << "the gift information is asked once a day";
  testsupport::screenshot("vip_window_not_vip");
}

TEST_F(VipAlertLayerTest, TheBarShowsPointsOverTheNextThreshold) {
  struct Case {
    int level;
    long long points;
    float fill;
    long shown;
    long target;
    const char* tip;
  };
  // Half way, 200 of 400, gives half of the full width 302, which is 151. One point of 30 would
  // give about 10, but 42 is expected, so a started bar has a least width. Points above the target
  // are cut to it: 1200 of 1000 shows 1000 over 1000.
  const Case cases[] = {
      {0, 1, 42, 1, 30, "距离等级提升还需要<div1 fontcolor=#ff0000>29</div1>VIP积分"},
      {0, 0, 0, 0, 30, "距离等级提升还需要<div1 fontcolor=#ff0000>30</div1>VIP积分"},
      {2, 200, 151, 200, 400, "距离等级提升还需要<div1 fontcolor=#ff0000>200</div1>VIP积分"},
      {3, 1200, 302, 1000, 1000, VipTopBarNode::kFullTip},
      {8, 40000, 302, 40000, 40000, VipTopBarNode::kFullTip},
  };
  // One bar is reloaded for every row, so anything a row leaves behind, such as the empty fill at
  // 0 points, would spoil the next.
  auto shared = std::make_shared<VipTopBarNode>();
  VipTopBarNode& bar = *shared;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.points));
    standAt(c.level, c.points);
    // For level 8 this asks for level 9, beyond the last page; the last row expects a full bar and
    // the full tip then.
    bar.reloadView(vip->getCurrentVipData(), vip->getVipDataByLevel(c.level + 1));
    // A hidden fill counts as width 0, whatever size it still holds.
    EXPECT_FLOAT_EQ(bar.getFill()->isVisible() ? bar.getFill()->getContentSize().width : 0, c.fill);
    EXPECT_EQ(bar.getNumber()->getLeftNumber(), c.shown);
    EXPECT_EQ(bar.getNumber()->getRightNumber(), c.target);
    EXPECT_EQ(bar.getTip()->getString(), c.tip);
    EXPECT_EQ(NodeHelpers::isGray(*bar.getBadge()), c.level == 0);
  }
  EXPECT_EQ(bar.getLevelText()->getString(), "当前等级：VIP8");
}

TEST_F(VipAlertLayerTest, TheTopLevelOpensOnTheLastPageWithNoWayOn) {
  standAt(8, 40000);
  auto layer = open();
  step(0.5f);
  VipDetailPageView& pages = *layer->getPages();
  // Page indices start at 0 and levels at 1, so VIP8 is index 7.
  EXPECT_EQ(pages.getPageView()->getCurrentPageIndex(), 7u);
  EXPECT_EQ(pages.getTitle()->getString(), "VIP8福利一览");
  EXPECT_FALSE(pages.getNextButton()->getEnabled());
  EXPECT_FALSE(pages.getNextHint()->isVisible());
  EXPECT_EQ(pages.getPreviousHint()->getString(), "查看\nVIP7");
  // Called directly because the button is disabled: the handler itself must also refuse to go past
  // the last page.
  pages.nextOnClicked();
  step(0.5f);
  EXPECT_EQ(pages.getPageView()->getCurrentPageIndex(), 7u);
  EXPECT_EQ(pages.getTitle()->getString(), "VIP8福利一览");
}

TEST_F(VipAlertLayerTest, PagesFillTheCurrentOneAtOnceAndEachNeighbourOnceAStepAhead) {
  standAt(3, 450);
  // Opened without the helper, since settling could let the delayed neighbour fills happen before
  // the first checks.
  auto layer = std::dynamic_pointer_cast<VipAlertLayer>(
      alerts().openView("VipAlertLayer", {AlertId::kVipAlertLayer, pf::Table::object(), nullptr}));
  VipDetailPageView& pages = *layer->getPages();
  // Level 3 is index 2, the one page filled on opening; indices 1 and 3 follow within 0.55
  // seconds, which makes three fills.
  EXPECT_TRUE(pages.isFilled(2));
  EXPECT_FALSE(pages.isFilled(1));
  EXPECT_FALSE(pages.isFilled(3));
  step(0.55f);
  EXPECT_TRUE(pages.isFilled(1));
  EXPECT_TRUE(pages.isFilled(3));
  EXPECT_EQ(pages.getFillCount(), 3);
  // At index 3 the neighbour 2 is already filled, so only index 4 is new. The title changes at
  // once, the fill comes within the next 0.15 seconds.
  pages.nextOnClicked();
  EXPECT_EQ(pages.getTitle()->getString(), "VIP4福利一览");
  EXPECT_FALSE(pages.isFilled(4));
  step(0.15f);
  EXPECT_TRUE(pages.isFilled(4));
  step(0.5f);
  // Going back to index 2 adds nothing, as 1 and 3 are filled; going on to index 1 adds index 0,
  // the fifth fill.
  pages.previousOnClicked();
  step(0.5f);
  pages.previousOnClicked();
  step(0.5f);
  EXPECT_EQ(pages.getPageView()->getCurrentPageIndex(), 1u);
  EXPECT_EQ(pages.getFillCount(), 5) << "pages 2 to 5, and page 1 ahead of the reader; none twice";
  EXPECT_EQ(pages.getPreviousHint()->getString(), "查看\nVIP1");
  EXPECT_EQ(pages.getNextHint()->getString(), "查看\nVIP3");
  auto* root = pages.getPageView()->getPages()[1]->getChildByTag(VipDetailPageView::kContentTag).get();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getName(), "PageRootNode");
  EXPECT_NE(root->getChildByName("scrollView"), nullptr);
}

TEST_F(VipAlertLayerTest, TheGiftIsClaimedOnceAndTheAwardFollowsTheAnswer) {
  standAt(3, 450);
  vip->setDayGift(kGift, true);
  auto layer = open();
  VipRewardNode& strip = *layer->getRewardNode();
  ASSERT_TRUE(strip.isVisible());
  EXPECT_EQ(strip.getItemButtons().size(), 3u);
  EXPECT_TRUE(strip.getRewardButton()->getEnabled());
  EXPECT_EQ(strip.getRewardButton()->getTitleForState(kNormalButtonState), "领取礼包");
  testsupport::screenshot("vip_window_vip3_gift_waiting");

  // The button goes off before an answer arrives, so a second tap cannot send a second claim.
  testsupport::tap(*strip.getRewardButton());
  EXPECT_FALSE(strip.getRewardButton()->getEnabled()) << "disabled at the tap";
  EXPECT_EQ(vip->claims, 1);
  sendMsg(VipManager::kDidResponseGetVipDayGift, pf::Table{{"code", 500}});
  EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kGainAward), nullptr);
  EXPECT_FALSE(strip.getRewardButton()->getEnabled()) << "a refusal leaves it off";

  // The model is marked as claimed before the message goes out, because the counting model doesn't
  // update itself. Code 200 then opens the award window, which the 500 above did not.
  vip->setDayGift(kGift, false);
  sendMsg(VipManager::kDidResponseGetVipDayGift, pf::Table{{"code", 200}, {"data", {{"items", kGift}}}});
  settle();
  EXPECT_NE(alerts().getAlertLayerWithId(AlertId::kGainAward), nullptr);
  EXPECT_FALSE(strip.getRewardButton()->getEnabled());
  EXPECT_EQ(strip.getRewardButton()->getTitleForState(kDisabledButtonState), "明天继续");
}

// The gift's gold and diamonds show their packaged pictures while their icons load (the client may
// never reach the picture server); other items keep the icon's own default.
TEST_F(VipAlertLayerTest, TheGiftsGoldAndDiamondsShowTheirPackagedPictures) {
  standAt(3, 450);
  vip->setDayGift(kGift, true);
  auto layer = open();
  const auto& buttons = layer->getRewardNode()->getItemButtons();
  // Stops the test on a wrong count, because the loop below indexes `expected`, which has exactly
  // three entries.
  ASSERT_EQ(buttons.size(), 3u);
  // Looks through the button's children and their children, no deeper, and gives the first icon
  // found or null.
  const auto iconIn = [](const VKButtonPtr& button) -> ItemNode* {
    for (const auto& child : button->getChildren()) {
      if (auto* icon = dynamic_cast<ItemNode*>(child.get())) return icon;
      for (const auto& inner : child->getChildren())
        if (auto* icon = dynamic_cast<ItemNode*>(inner.get())) return icon;
    }
    return nullptr;
  };
  const std::optional<std::string> expected[] = {std::string("res/") + ImageResConfig::ICON_MIDDLE_GOLD_PNG,
                                                 std::string("res/") + ImageResConfig::ICON_MIDDLE_DIAMOND_PNG, std::nullopt};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(i);
    ItemNode* icon = iconIn(buttons[i]);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getIconImage()->getDefaultSpriteName(), expected[i]);
  }
}

TEST_F(VipAlertLayerTest, AnItemOpensTheItemCardBesideIt) {
  standAt(2, 100);
  // The gift is already taken, yet its items must still open their cards.
  vip->setDayGift(kGift, false);
  auto layer = open();
  VipRewardNode& strip = *layer->getRewardNode();
  EXPECT_FALSE(strip.getRewardButton()->getEnabled());
  EXPECT_EQ(strip.getRewardButton()->getTitleForState(kDisabledButtonState), "明天继续");
  testsupport::tap(*strip.getItemButtons()[1]);
  // The card was opened last, so it is at the back of the list, after the VIP window.
  auto card = std::dynamic_pointer_cast<SignCellInfoLayer>(alerts().getAlertArr().back());
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->getData(), nullptr);
  EXPECT_EQ(card->getData()->getId(), 201);
  // Placed beside the tapped button.
  const pf::Rect button = ItemDialogSupport::cellRect(*strip.getItemButtons()[1]);
  const pf::Size size = card->getRootNode()->getContentSize();
  // placeBeside gives a corner while the node's position is its centre, so half the size is added:
  // a 200 by 100 card with its corner at (50, 60) sits at (150, 110).
  const pf::Vec2 corner = SignCellInfoLayer::placeBeside(button, size, pf::Director::getInstance().getVisibleSize());
  EXPECT_EQ(card->getRootNode()->getPosition(), pf::Vec2(corner.x + size.width / 2, corner.y + size.height / 2));
}

TEST_F(VipAlertLayerTest, WithTheSwitchOffThereIsNoStripAndNoRequest) {
  switchDayAward(false);
  standAt(2, 100);
  // A gift is present, so the strip is hidden because of the switch and not for lack of items.
  vip->setDayGift(kGift, false);
  auto layer = open();
  EXPECT_FALSE(layer->getRewardNode()->isVisible());
  EXPECT_EQ(vip->infoAsked, 0);
}

TEST_F(VipAlertLayerTest, EarningPointsOpensTheDialogThatLeadsToTheBagOrTheStore) {
  struct Case {
    const char* from;
    bool left;
    const char* to;
  };
  // Each row starts in the scene it does not lead to; otherwise the final scene name would prove
  // nothing.
  const Case cases[] = {{"StoreScene", true, "BagScene"}, {"BagScene", false, "StoreScene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    enter(c.from);
    settle();
    standAt(1, 40);
    auto layer = open();
    testsupport::tap(*layer->getTopBar()->getPointsButton());
    settle();
    auto dialog = std::dynamic_pointer_cast<NormalAlertLayer>(alerts().getAlertLayerWithId(AlertId::kGetVipPoint));
    ASSERT_NE(dialog, nullptr);
    testsupport::tap(c.left ? *dialog->getLeftButton() : *dialog->getRightButton());
    settle();
    EXPECT_EQ(runningScene().getSceneName(), c.to);
  }
}

TEST_F(VipAlertLayerTest, APointPushRefreshesTheBarButNotThePages) {
  standAt(1, 40);
  auto layer = open();
  step(0.5f);
  // Read after the neighbours have had time to fill, so a later difference can only come from the
  // message.
  const int filled = layer->getPages()->getFillCount();
  standAt(2, 90);
  sendMsg(VipManager::kOnPublishVipLevelUp);
  EXPECT_EQ(layer->getTopBar()->getLevelText()->getString(), "当前等级：VIP2");
  EXPECT_EQ(layer->getTopBar()->getNumber()->getRightNumber(), 400);
  EXPECT_EQ(layer->getPages()->getFillCount(), filled);
  // The reader stays on the VIP1 page even though the player is now VIP2.
  EXPECT_EQ(layer->getPages()->getTitle()->getString(), "VIP1福利一览");
}

}  // namespace
}  // namespace mj
