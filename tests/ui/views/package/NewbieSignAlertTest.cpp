#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/models/sign/SignManager.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/activity/SignCellInfoLayer.h"
#include "ui/views/package/NewbieSignAlertLayer.h"
#include "ui/views/package/PackageViews.h"
#include "ui/views/system/SystemAlertOpeners.h"
#include "support/BackKey.h"
#include "support/Placeholders.h"
#include "support/ScreenFixture.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj {
namespace {

// The store screen with the calendar registered; the sign-in state is set by each case.
class NewbieSignAlertTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    enterStore();
  }
  void TearDown() override {
    AlertViewRegistry::reset();
    ScreenFixture::TearDown();
  }
  AlertRootLayer& alerts() { return *app_->getController()->getAlertRootLayer(); }
  std::shared_ptr<NewbieSignAlertLayer> open(int today, bool signedToday) {
    auto sign = gMgr().getSignManager();
    sign->setTodaySignDay(today);
    sign->setTodayIsSigned(signedToday);
    auto dialog = std::dynamic_pointer_cast<NewbieSignAlertLayer>(SystemAlertOpeners(alerts()).showNewbieSignAlert());
    settle();
    return dialog;
  }
  static std::vector<int> daysWhere(const NewbieSignAlertLayer& dialog, bool (*look)(const NewbieSignCell&)) {
    std::vector<int> days;
    for (const auto& cell : dialog.getCells())
      if (look(*cell)) days.push_back(cell->getData()->getDay());
    return days;
  }
  static std::vector<int> glowing(const NewbieSignAlertLayer& dialog) {
    return daysWhere(dialog, [](const NewbieSignCell& cell) { return cell.getGrowNode() != nullptr; });
  }
  static std::vector<int> stamped(const NewbieSignAlertLayer& dialog) {
    return daysWhere(dialog, [](const NewbieSignCell& cell) { return cell.getIsSigned() && cell.getSignedMark(); });
  }
  static NewbieSignCell& cell(const NewbieSignAlertLayer& dialog, int day) { return *dialog.getCells()[day - 1]; }
  std::shared_ptr<SignCellInfoLayer> topCard() {
    return std::dynamic_pointer_cast<SignCellInfoLayer>(alerts().getAlertArr().back());
  }
};

// The looks follow the sign-in state: today's unsigned cell glows, every signed day is stamped,
// and the banner is the first one still to earn (the last day's once the others are signed).
TEST_F(NewbieSignAlertTest, TheCalendarShowsTheSignInState) {
  struct Case {
    const char* what;
    int today;
    bool signedToday;
    std::vector<int> glowing, stamped;
    const char* banner;
  };
  const Case cases[] = {
      {"day 1 unsigned", 1, false, {1}, {}, "banner_2"},
      {"day 2 unsigned", 2, false, {2}, {1}, "banner_2"},
      {"day 3 signed", 3, true, {}, {1, 2, 3}, "banner_1"},
      {"day 7 signed", 7, true, {}, {1, 2, 3, 4, 5, 6, 7}, "banner_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto dialog = open(c.today, c.signedToday);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->getCells().size(), 7u);
    EXPECT_EQ(glowing(*dialog), c.glowing);
    EXPECT_EQ(stamped(*dialog), c.stamped);
    EXPECT_EQ(dialog->getShownBanner(), c.banner);
    ASSERT_TRUE(dialog->getShownBar());
    EXPECT_FLOAT_EQ(dialog->getShownBar()->getPercentage(), 100) << "the first banner stands full at once";
    EXPECT_FALSE(dialog->isShowingLine());
    dialog->hide(false);
    step(0.1f);
  }
}

// Tapping the glowing cell stamps it (the stamp drops in over 0.2 s) and no cell glows any more;
// the back key leaves the calendar open.
TEST_F(NewbieSignAlertTest, TappingTheGlowingCellStampsIt) {
  auto dialog = open(4, false);
  EXPECT_EQ(dialog->getRootNode()->getScale(), 1) << "on screen at once, without the pop-in";
  testsupport::screenshot("newbie_sign_in_with_stamps");
  EXPECT_EQ(testsupport::drawnPlaceholders(*dialog), std::vector<std::string>{});
  testsupport::tap(cell(*dialog, 4));
  const auto& mark = cell(*dialog, 4).getSignedMark();
  ASSERT_TRUE(mark);
  EXPECT_GT(mark->getScale(), 1);
  step(0.25f);
  EXPECT_FLOAT_EQ(mark->getScale(), 1);
  EXPECT_EQ(mark->getOpacity(), 255);
  EXPECT_EQ(cell(*dialog, 4).getRootNode()->getColor(), NewbieSignCell::kSignedColor);
  EXPECT_EQ(glowing(*dialog), std::vector<int>{});
  EXPECT_EQ(stamped(*dialog), (std::vector<int>{1, 2, 3, 4}));
  pressBack();
  settle();
  EXPECT_EQ(alerts().getAlertArr().back(), dialog);
  testsupport::tap(*dialog->getCloseButton());
  settle();
  EXPECT_TRUE(alerts().getAlertArr().empty());
}

// A cell without a banner opens the award details for its day, by the cell; today's signed cell
// does the same.
TEST_F(NewbieSignAlertTest, ACellWithoutBannerOpensItsAwardDetails) {
  auto dialog = open(3, true);
  struct Case {
    int day;
    const char* bottom;
    long long count;
  } cases[] = {{3, "累计签到3天可领取此物品", 1500}, {5, "累计签到5天可领取此物品", 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    testsupport::tap(cell(*dialog, c.day));
    settle();
    auto details = topCard();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->getBottomStr(), c.bottom);
    ASSERT_TRUE(details->getData());
    EXPECT_EQ(details->getData()->getId(), 101);
    EXPECT_EQ(details->getData()->getCount(), c.count);
    // Beside the cell's item area.
    const pf::Vec2 origin = cell(*dialog, c.day).convertToWorldSpace(pf::Vec2(28, 10));
    const pf::Rect area(origin.x, origin.y, NewbieSignCell::kWidth, NewbieSignCell::kHeight);
    const pf::Size size = details->getRootNode()->getContentSize();
    const pf::Vec2 corner = SignCellInfoLayer::placeBeside(area, size, pf::Director::getInstance().getVisibleSize());
    EXPECT_EQ(details->getRootNode()->getPosition(), pf::Vec2(corner.x + size.width / 2, corner.y + size.height / 2));
    details->hide(false);
    step(0.1f);
  }
  EXPECT_EQ(NewbieSignAlertLayer::bottomText(7), "累计签到7天可领取此物品");
  EXPECT_EQ(NewbieSignAlertLayer::bottomText(8), "累计签到多天可领取此物品");
}

// Tapping the shown banner's cell sweeps the line down once, not again while it runs.
TEST_F(NewbieSignAlertTest, TheShownBannerSweepsItsLineOnce) {
  auto dialog = open(1, false);
  const float h = dialog->getShownBar()->getHeight();
  testsupport::tap(cell(*dialog, 2));
  ASSERT_TRUE(dialog->isShowingLine());
  EXPECT_FLOAT_EQ(dialog->getLine()->getPositionY(), NewbieSignAlertLayer::kBarY + h);
  step(0.1f);
  const float partWay = dialog->getLine()->getPositionY();
  EXPECT_NEAR(partWay, NewbieSignAlertLayer::kBarY + h * 0.75f, 1);
  testsupport::tap(cell(*dialog, 2));
  EXPECT_FLOAT_EQ(dialog->getLine()->getPositionY(), partWay) << "no second sweep while it runs";
  step(0.35f);
  EXPECT_FALSE(dialog->isShowingLine());
  EXPECT_EQ(dialog->getShownBanner(), "banner_2");
}

// A change in the middle of another reverses it from where it stands and lasts in proportion:
// half way, going back takes 0.2 s and the line starts at the middle.
TEST_F(NewbieSignAlertTest, AnotherBannerMidChangeReversesInProportion) {
  auto dialog = open(1, false);
  const auto first = dialog->getShownBar();
  const float h = first->getHeight();
  testsupport::tap(cell(*dialog, 7));
  const auto second = dialog->getBar("banner_1");
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->getFromTop());
  EXPECT_FALSE(first->getFromTop());
  step(0.1f);
  step(0.1f);
  EXPECT_NEAR(first->getPercentage(), 50, 0.5);
  EXPECT_NEAR(second->getPercentage(), 50, 0.5);
  testsupport::tap(cell(*dialog, 2));
  EXPECT_EQ(dialog->getShownBar(), first);
  EXPECT_NEAR(dialog->getLine()->getPositionY(), NewbieSignAlertLayer::kBarY + h * 0.5f, 1);
  step(0.1f);
  EXPECT_NEAR(first->getPercentage(), 75, 0.5);
  EXPECT_NEAR(second->getPercentage(), 25, 0.5);
  step(0.1f);
  EXPECT_FLOAT_EQ(first->getPercentage(), 100);
  EXPECT_FLOAT_EQ(second->getPercentage(), 0);
  step(0.05f);
  EXPECT_FALSE(dialog->isShowingLine());
}

}  // namespace
}  // namespace mj
