// The bank-card promotion: its tab page in the activity centre, the join button and the details
// screen it opens, and the details page's geometry.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/render/Label.h"
#include "services/configs/CustomConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/OnlineParamManager.h"
#include "ui/controllers/ActivityDetailsController.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/activity/ActivityScreenFixture.h"
#include "ui/views/activity/SignCellInfoLayer.h"
#include "ui/views/activity/ZhaoShangCardDetailsLayer.h"
#include "ui/views/activity/ZhaoShangCardIntroductionLayer.h"

namespace mj::fixture {
namespace {

// Rich text is tried first, then a plain label. A button with neither kind gives an empty string,
// so a wrong label shows up as a failed comparison and not as a crash.
std::string titleOf(const VKButton& button) {
  if (const auto rich = std::dynamic_pointer_cast<RichLabel>(button.getLabel())) return rich->getString().value_or("");
  const auto label = std::dynamic_pointer_cast<pf::Label>(button.getLabel());
  return label ? label->getString() : std::string();
}

// A complete text record for pages opened without the activity centre. The two button titles
// differ, so a title alone tells whether the button was turned off, and the intro carries a colour
// tag so that it goes through the markup path.
const pf::Table kInfo{{"id", 1},
                      {"activityTitle", "办卡福利"},
                      {"activityIntro", "办卡<div fontcolor=#d83000>首刷</div>即送奖励"},
                      {"joinBtnTxt", "立即办卡"},
                      {"joinBtnTxtGray", "已参与"}};

// The tests reach the promotion's page in two ways: openPage builds it alone from a hand-made
// table, while centrePage takes the one that the open activity centre is showing. The first gives
// control over missing or odd data, the second covers the caching and the join status.
class ZhaoShangCardPagesTest : public ActivityScreenFixture {
 protected:
  void SetUp() override {
    ActivityScreenFixture::SetUp();
    // The bank address already has a query part. The player's id therefore has to be joined with
    // "&", which the details test checks against this exact address.
    CustomConfig::load(pf::Table{{"copyright", "C"}, {"shareUrl", "http://s.example/s"},
                                 {"bankCardUrl", "https://card.bank.example/apply?campaign=t1"}});
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, so the addresses loaded for one test are gone before
    // the base fixture takes the rest down.
    CustomConfig::reset();
    ActivityScreenFixture::TearDown();
  }
  // The promotion's switch on, as the online parameters give it for this version.
  static void switchOn() {
    // The switch is written for the version code the device layer reports, so it matches whatever
    // version the tests run under.
    const std::string version = std::to_string(gAppMiddleMgr().device_getVersionCode());
    gMgr().getOnlineParamManager()->saveParams(1, {{kConfigActivityOpenZSYH, {{"0", version}}}});
  }
  static pf::Table tabRecord() { return {{"id", kZhaoShangCard}, {"name", "招行办卡福利"}}; }
  // Gives null when the view registry has no such view or makes another class, so callers assert
  // on the result. The running scene is used without a null check: a test has to call
  // logInOnPlainScreen first.
  std::shared_ptr<ZhaoShangCardIntroductionLayer> openPage(const pf::Table& data) {
    // The width of 690 is on purpose not the width the page ends up with. The reward test expects
    // 676, which shows that the page sets its own size.
    const pf::Table params{{"size", {{"width", 690}, {"height", 460}}}, {"data", data}};
    auto page = std::dynamic_pointer_cast<ZhaoShangCardIntroductionLayer>(
        ViewRegistry::createView(ActivityAlertLayer::pageViewName("ZhaoShangCardIntroductionLayer"), {params}));
    if (!page) return nullptr;
    page->setPosition(230, 90);
    running<SceneBase>()->addChild(page, 50);
    frames(0.2);
    return page;
  }
  // Null while the running screen belongs to another controller. The tests use that both ways: to
  // wait for the details screen, and to prove that a tap did not leave the plain one.
  static ActivityDetailsController* details() {
    auto* scene = running<SceneBase>();
    return scene ? dynamic_cast<ActivityDetailsController*>(scene->getController().get()) : nullptr;
  }
  // Null also when the centre is showing a different kind of page.
  std::shared_ptr<ZhaoShangCardIntroductionLayer> centrePage(const std::shared_ptr<ActivityAlertLayer>& centre) {
    return std::dynamic_pointer_cast<ZhaoShangCardIntroductionLayer>(centre->getCurrentContentLayer());
  }
};

TEST_F(ZhaoShangCardPagesTest, TheCentreTurnsJoinOffForAJoinedPlayerOnEveryShowing) {
  // An ASSERT inside a helper leaves only that helper. This wrapper ends the test as well, so
  // nothing below runs without a logged-in player.
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  switchOn();
  struct Case {
    const char* what;
    std::optional<int> status;
    bool enabled;
  };
  // An unknown status counts as not joined: the button stays on until the status says otherwise.
  const Case cases[] = {{"status unknown", std::nullopt, true}, {"not joined", 0, true}, {"joined", 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the centre opens, so the very first showing of the page has to reflect it.
    gMgr().getActivityManager()->setZhaoShangCardStatus(c.status);
    auto centre = openCentre(kZhaoShangCard);
    ASSERT_NE(centre, nullptr);
    auto page = centrePage(centre);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    ASSERT_NE(page->getJoinButton(), nullptr);
    EXPECT_EQ(page->getJoinButton()->getEnabled(), c.enabled);
    // The title is checked together with the enabled state, because a joined player gets the grey
    // text as well as a dead button.
    EXPECT_EQ(titleOf(*page->getJoinButton()), c.enabled ? "立即办卡" : "已参与");
    if (!c.enabled) testsupport::screenshot("zhaoshang_card_tab_joined");
    else if (!c.status) testsupport::screenshot("zhaoshang_card_tab_in_centre");
    EXPECT_EQ(testsupport::drawnPlaceholders(*page), std::vector<std::string>{});
    // Closes the centre, so the next case opens one under its own status and does not meet the
    // page of the case before.
    alerts().popAllAlertLayer(true);
    frames(0.3);
  }

  // Joined while the centre was open: the cached page is turned off when it shows again.
  gMgr().getActivityManager()->setZhaoShangCardStatus(std::nullopt);
  auto centre = openCentre(kZhaoShangCard);
  ASSERT_NE(centre, nullptr);
  auto page = centrePage(centre);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->getJoinButton()->getEnabled());
  ActivityDataPtr other;
  ActivityDataPtr card;
  // Two records are needed: the card's own, and some other activity to switch to and back from.
  // The first match is kept for the other one, and the asserts below stop the test if either is
  // absent.
  for (const auto& record : gMgr().getActivityManager()->getAllActivityData()) {
    if (record->getId() == kZhaoShangCard) card = record;
    else if (!other && record->getId() >= 1000001) other = record;
  }
  ASSERT_NE(other, nullptr);
  ASSERT_NE(card, nullptr);
  // The tab handler is called directly with the centre's own menu as the sender, so the test does
  // not depend on where the tabs are drawn.
  centre->tabMenuDidSelectedTab(*centre->getTabMenuNode(), other);
  frames(0.1);
  EXPECT_FALSE(page->isVisible());
  // The status changes while the page is hidden, so only showing it again can turn the button off.
  // The value here is 1 and in the table above it is 2: both count as joined.
  gMgr().getActivityManager()->setZhaoShangCardStatus(1);
  centre->tabMenuDidSelectedTab(*centre->getTabMenuNode(), card);
  frames(0.1);
  // The pointers are compared because a newly built page would also come up with the button off,
  // and then the update of a cached page would go untested.
  EXPECT_EQ(centre->getCurrentContentLayer(), page) << "the same cached page";
  EXPECT_TRUE(page->isVisible());
  EXPECT_FALSE(page->getJoinButton()->getEnabled());
  EXPECT_EQ(titleOf(*page->getJoinButton()), "已参与");

  // A turned-off button does nothing.
  tapOn(*page->getJoinButton(), 1);
  EXPECT_EQ(details(), nullptr) << "still on the plain screen";
  EXPECT_EQ(open<ActivityAlertLayer>(), centre);
  // A working join button stores the card's id here, as the next test shows, so an empty value
  // proves that the tap did not reach the join step.
  EXPECT_EQ(gMgr().getActivityManager()->getOpenActivityId(), std::nullopt);
}

TEST_F(ZhaoShangCardPagesTest, JoiningOpensTheBankPageOnTheDetailsScreenAndRemembersTheTab) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto page = openPage({{"data", tabRecord()}, {"info", kInfo}, {"reward", pf::Table::array()}});
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->getJoinButton()->getEnabled());
  // Only 0.1 s passes, so the remembered tab is checked right after the tap, before the wait for
  // the details screen.
  tapOn(*page->getJoinButton(), 0.1);
  EXPECT_EQ(gMgr().getActivityManager()->getOpenActivityId(), std::optional<int>(kZhaoShangCard));
  // Frames run until the new controller is there, so the test does not rely on a fixed length for
  // the screen change.
  ASSERT_TRUE(framesUntil([] { return details() != nullptr; }));
  frames(0.5);
  auto root = details()->getDetailsRootLayer();
  ASSERT_NE(root, nullptr);
  ASSERT_NE(root->getData(), nullptr);
  EXPECT_EQ(root->getData()->getId(), kZhaoShangCard);
  // The activity data names the module of its details view. The cast below then checks that the
  // view built for it really is the bank page.
  EXPECT_EQ(root->getData()->getContextFileName(), ZhaoShangCardDetailsLayer::kModuleName);
  auto bank = std::dynamic_pointer_cast<ZhaoShangCardDetailsLayer>(root->getDetailsLayer());
  ASSERT_NE(bank, nullptr);
  EXPECT_FALSE(root->getDidShowLoading());
  // The desktop has no web view: an empty page, no error, the address still made for the player.
  EXPECT_EQ(bank->getWebView(), nullptr);
  EXPECT_TRUE(bank->getChildren().empty());
  // The configured address ends in "?campaign=t1", so the player's id follows as "&uid=" and the
  // number.
  EXPECT_EQ(bank->getPageUrl(), "https://card.bank.example/apply?campaign=t1&uid=" + std::to_string(kOwn));
  EXPECT_EQ(testsupport::toastTexts(*details()), std::vector<std::string>{});
  testsupport::screenshot("zhaoshang_card_details");
}

TEST_F(ZhaoShangCardPagesTest, TheRewardRowHoldsOneButtonPerRowAndATapOpensTheItemCard) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  struct Case {
    const char* what;
    pf::Table reward;
    // The item ids expected on the row, in the order of the reward list.
    std::vector<int> items;
  };
  const Case cases[] = {
      {"absent", pf::Table(), {}},
      {"empty", pf::Table::array(), {}},
      {"three", pf::Table::array({{{"id", 101}, {"count", 20000}}, {{"id", 201}, {"count", 50}}, {{"id", 3101}, {"count", 7}}}),
       {101, 201, 3101}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pf::Table data{{"data", tabRecord()}, {"info", kInfo}};
    // A null reward leaves the key out altogether, which makes "absent" a different input from
    // "empty".
    if (!c.reward.is_null()) data["reward"] = c.reward;
    auto page = openPage(data);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getContentSize(), pf::Size(676, 460)) << "the size is the page's own";
    // The rest of the page is built whatever the rewards.
    ASSERT_NE(page->getTitleLabel(), nullptr);
    EXPECT_EQ(page->getTitleLabel()->getString(), "办卡福利");
    ASSERT_NE(page->getIntroLabel(), nullptr);
    ASSERT_NE(page->getJoinButton(), nullptr);
    EXPECT_FLOAT_EQ(page->getJoinButton()->getContentSize().width, ZhaoShangCardIntroductionLayer::kJoinWidth);
    ASSERT_NE(page->getRewardRow(), nullptr);
    std::vector<int> ids;
    for (const ItemDataPtr& item : page->getRewards()) ids.push_back(item->getId());
    EXPECT_EQ(ids, c.items);
    const auto& buttons = page->getItemButtons();
    // Has to be an ASSERT: the loop and the tap below index into the buttons.
    ASSERT_EQ(buttons.size(), c.items.size());
    // Starts at the second button, since each step is measured from the one before. With no
    // buttons the loop does not run.
    for (std::size_t i = 1; i < buttons.size(); ++i)
      EXPECT_FLOAT_EQ(buttons[i]->getPositionX() - buttons[i - 1]->getPositionX(), 70) << "half the icon plus 10";
    if (!buttons.empty()) {
      testsupport::screenshot("zhaoshang_card_page");
      // Safe to index because the one case with any buttons has three. The second reward is item
      // 201, which the card has to show.
      const VKButton& second = *buttons[1];
      tapOn(second, 0.3);
      auto card = open<SignCellInfoLayer>();
      ASSERT_NE(card, nullptr) << "the item's card";
      EXPECT_EQ(card->getData()->getId(), 201);
      // The corner is taken in screen coordinates, and the content size below is multiplied by the
      // scale because it does not include the button's own scaling.
      const pf::Vec2 corner = second.convertToWorldSpace(pf::Vec2(0, 0));
      const pf::Size size = card->getRootNode()->getContentSize();
      const pf::Vec2 placed = SignCellInfoLayer::placeBeside(
          pf::Rect(corner.x, corner.y, second.getContentSize().width * second.getScaleX(),
                   second.getContentSize().height * second.getScaleY()),
          size, pf::Director::getInstance().getVisibleSize());
      // placeBeside gives the card's lower left corner while its root node is positioned by the
      // middle, hence the added half width and half height.
      EXPECT_EQ(card->getRootNode()->getPosition(), pf::Vec2(placed.x + size.width / 2, placed.y + size.height / 2))
          << "beside the tapped button";
      alerts().popAllAlertLayer(true);
      frames(0.2);
    }
    // Takes the page off the scene, so the next case is alone there and its taps cannot land on an
    // old button.
    page->removeFromParent();
  }
}

TEST_F(ZhaoShangCardPagesTest, WithoutTheTextRecordThePageIsEmptyAndAShortIntroSitsAtTheTop) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  // Two unusable records: no record at all, and a good one wrapped in an array, where the fields
  // are one level too deep to be found.
  for (const pf::Table& info : {pf::Table(), pf::Table::array({kInfo})}) {
    auto empty = openPage({{"data", tabRecord()}, {"info", info}, {"reward", pf::Table::array({{{"id", 101}, {"count", 1}}})}});
    ASSERT_NE(empty, nullptr);
    // The reward given above is valid, so an empty page shows that the rewards are not built
    // without the text record.
    EXPECT_TRUE(empty->getChildren().empty());
    EXPECT_EQ(empty->getJoinButton(), nullptr);
    empty->setJoinBtnEnabled(false);  // the centre may still call it
    empty->removeFromParent();
  }

  pf::Table longInfo = kInfo;
  std::string longText;
  // Thirty copies of the sentence are enough to make the text taller than the intro area.
  for (int i = 0; i < 30; ++i) longText += "活动期间成功办卡并完成首笔消费，即可领取游戏奖励。";
  longInfo["activityIntro"] = longText;
  for (const pf::Table& info : {kInfo, longInfo}) {
    // Tables compare by value, so this tells the two records apart without a separate flag.
    const bool isLong = info == longInfo;
    SCOPED_TRACE(isLong ? "long" : "short");
    auto page = openPage({{"data", tabRecord()}, {"info", info}});
    ASSERT_NE(page, nullptr);
    const auto& area = page->getIntroArea();
    const auto& intro = page->getIntroLabel();
    EXPECT_EQ(area->getContentSize(), pf::Size(636, ZhaoShangCardIntroductionLayer::kIntroHeight));
    // The text has to wrap at the area's width. Were it wider, its ends would be cut off, as the
    // area is made to scroll up and down.
    EXPECT_LE(intro->getSize().width, 636);
    const float inner = area->getInnerContainerSize().height;
    // The scrolled content grows past the area only for the long text. A short one must not make
    // it larger than what is visible.
    EXPECT_EQ(inner > ZhaoShangCardIntroductionLayer::kIntroHeight, isLong);
    // The label's top is the top of the scrolled area, shown from its start.
    const pf::Vec2 labelTop = intro->convertToWorldSpace(pf::Vec2(0, intro->getContentSize().height));
    // Points are measured from a node's lower left corner, so the content height is its top edge.
    // Comparing both tops on the screen covers the short text, which must not sink to the bottom,
    // and the long one, which must not open half-way down.
    const pf::Vec2 areaTop = area->convertToWorldSpace(pf::Vec2(0, area->getContentSize().height));
    EXPECT_NEAR(labelTop.y, areaTop.y, 0.5);
    page->removeFromParent();
  }
}

// Needs no fixture or login, because both functions work from the screen size alone.
TEST(ZhaoShangCardDetailsGeometry, ThePageNarrowsOnWideScreensAndTheWebViewSitsBelowTheMiddle) {
  struct Case {
    pf::Size screen;
    float width;
  };
  // The limit lies right after 960. At 960 the page is 30 narrower than the screen (930), and from
  // 961 on it is 193 narrower: 961 gives 768 and 1136 gives 943.
  for (const Case& c : {Case{{960, 640}, 930}, Case{{961, 640}, 768}, Case{{1136, 640}, 943}}) {
    SCOPED_TRACE(c.screen.width);
    EXPECT_EQ(ZhaoShangCardDetailsLayer::pageSize(c.screen), pf::Size(c.width, 540));
    const pf::Rect rect = ZhaoShangCardDetailsLayer::webViewRect(c.screen);
    // The web view is 10 smaller than the page in both directions, so a page of 930 by 540 holds a
    // view of 920 by 530.
    EXPECT_EQ(rect.size, pf::Size(c.width - 10, 530));
    EXPECT_FLOAT_EQ(rect.getMidX(), c.screen.width / 2);
    // The y axis points up, so subtracting moves the view down: on a screen 640 high its middle is
    // at 320 - 65 = 255.
    EXPECT_FLOAT_EQ(rect.getMidY(), c.screen.height / 2 - 65);
  }
}

}  // namespace
}  // namespace mj::fixture
