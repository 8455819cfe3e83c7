// The sign-in calendar pages in the activity centre: the days drawn from the model, the claim drawn
// at once and redrawn when refused, the red page's guest check, the item card and the help dialogs.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Label.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/IdConfig.h"
#include "support/ScreenBox.h"
#include "ui/views/activity/ActivityScreenFixture.h"
#include "ui/views/activity/ActivitySignLayer.h"
#include "ui/views/activity/SignCellInfoLayer.h"

namespace mj::fixture {
namespace {

class ActivitySignLayerTest : public ActivityScreenFixture {
 protected:
  // Opens the centre on the given tab and returns its calendar page, or null if the centre or the
  // page type is not as expected. EXPECT is used because ASSERT cannot return from a function with
  // a result. Set the sign state before calling, since the page draws from the model.
  std::shared_ptr<ActivitySignLayer> signPage(int tab) {
    auto centre = openCentre(tab);
    EXPECT_NE(centre, nullptr);
    frames(0.1);
    return centre ? std::dynamic_pointer_cast<ActivitySignLayer>(centre->getCurrentContentLayer()) : nullptr;
  }
  // Per cell: stamped (taken or missed), lit.
  static std::vector<std::pair<bool, bool>> cellStates(const ActivitySignLayer& page) {
    std::vector<std::pair<bool, bool>> out;
    for (const auto& cell : page.getCells()) out.push_back({cell->getStamp()->isVisible(), cell->isLit()});
    return out;
  }
  // Counts the claim requests that reached the server, which shows whether a tap really sent
  // something.
  std::size_t claims() { return server->receivedNamed("user_get_sign_award_new").size(); }
};

TEST_F(ActivitySignLayerTest, DayThreeIsLitThenClaimedWithTheAwardAndTheRedPointsGo) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  setSign({.signType = 0, .todayIsSigned = false, .todaySignDay = 3});
  auto page = signPage(kSignId);
  ASSERT_NE(page, nullptr);
  using S = std::vector<std::pair<bool, bool>>;
  // With day 3 open and unsigned, cells 0 and 1 are stamped, cell 2 is lit but not stamped, and
  // the four later days are neither.
  EXPECT_EQ(cellStates(*page), (S{{true, false}, {true, false}, {false, true}, {false, false}, {false, false}, {false, false}, {false, false}}));
  EXPECT_TRUE(page->getCells()[0]->isStampTaken());
  // Before the claim the count covers the days already taken, 3 - 1 = 2. The claim moves it to 3.
  EXPECT_EQ(page->getCountText(), page->getSignDayLabel(2));
  EXPECT_TRUE(page->getConfirmButton()->getEnabled());
  EXPECT_EQ(page->getConfirmButton()->getTitleForState(kNormalButtonState), ActivitySignLayer::kClaimTitle);
  testsupport::screenshot("activity_sign_before_claim");
  EXPECT_EQ(testsupport::drawnPlaceholders(*page), std::vector<std::string>{});
  // Gold and diamonds show their packaged pictures while their sign-in pictures are not at hand.
  int currencies = 0;
  for (const auto& cell : page->getCells())
    for (std::size_t i = 0; i < cell->getItems().size(); ++i) {
      const int id = cell->getItems()[i]->getId();
      if (id != 101 && id != 201) continue;
      ++currencies;
      const auto& sprite = cell->getIcons()[i]->getIconImage()->getSprite();
      ASSERT_TRUE(sprite && sprite->getTexture());
      EXPECT_NE(sprite->getTexture()->key().find(id == 101 ? "icon_middle_gold" : "icon_middle_diamond"), std::string::npos)
          << "day " << cell->getData()->getDay() << ": " << sprite->getTexture()->key();
    }
  // Guards the loop above: without any gold or diamond item it would pass having checked nothing.
  EXPECT_GT(currencies, 0);

  auto centre = open<ActivityAlertLayer>();
  // Zero seconds of frames keeps the server's answer out, so the checks that follow see what the
  // tap alone has drawn.
  tapOn(*page->getConfirmButton(), 0);
  EXPECT_EQ(page->getCountText(), page->getSignDayLabel(3)) << "drawn before the answer";
  EXPECT_TRUE(page->getCells()[2]->getStamp()->isVisible());
  EXPECT_FALSE(page->getConfirmButton()->getEnabled());
  EXPECT_EQ(page->getConfirmButton()->getTitleForState(kDisabledButtonState), ActivitySignLayer::kTomorrowTitle);
  // The award dialog on top marks the server's answer. The emptiness test comes first because
  // back() on an empty vector is undefined.
  ASSERT_TRUE(framesUntil([&] { return !dialogIds().empty() && dialogIds().back() == AlertId::kGainAward; }));
  EXPECT_EQ(claims(), 1u);
  EXPECT_TRUE(page->getCells()[2]->getStamp()->isVisible());
  frames(1.5);
  testsupport::screenshot("activity_sign_after_claim");
}

TEST_F(ActivitySignLayerTest, ARefusedClaimMakesTheDayClaimableAgain) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  setSign({.signType = 0, .todayIsSigned = false, .todaySignDay = 3});
  // Overrides the server's half of what setSign just wrote. The client still holds day 3 as
  // unsigned, so its button is enabled and the claim goes out, while the server already counts the
  // day as taken.
  signIn->setState(kOwn, {.signType = 0, .todayIsSigned = true, .todaySignDay = 3});  // the server refuses
  auto page = signPage(kSignId);
  ASSERT_NE(page, nullptr);
  tapOn(*page->getConfirmButton(), 0);
  // The button coming back on is the sign of the refusal. By then the early drawing must be undone
  // in full: stamp gone, cell lit again, count back from 3 to 2.
  ASSERT_TRUE(framesUntil([&] { return page->getConfirmButton()->getEnabled(); }));
  EXPECT_FALSE(page->getCells()[2]->getStamp()->isVisible());
  EXPECT_TRUE(page->getCells()[2]->isLit());
  EXPECT_EQ(page->getCountText(), page->getSignDayLabel(2));
  EXPECT_EQ(open<SignCellInfoLayer>(), nullptr);
}

TEST_F(ActivitySignLayerTest, AGuestOnAnEnvelopeDayIsAskedToLogInAndNothingIsSent) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  VKData()[kIsGuest] = true;
  // The second week, day 9 (its second cell, a red-envelope day), day 8 missed.
  setSign({.signType = 0, .todayIsSigned = false, .todaySignDay = 9, .redSignOpen = true,
           .redSignStatus = 0x7f, .redSignNowDay = 9});
  auto page = signPage(kSignRedId);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(std::dynamic_pointer_cast<ActivitySignRedLayer>(page), nullptr);
  EXPECT_TRUE(page->getCells()[0]->getStamp()->isVisible());
  // A visible stamp alone does not mean the award was taken, as missed days carry one too;
  // isStampTaken tells the two apart.
  EXPECT_FALSE(page->getCells()[0]->isStampTaken()) << "day 8 shows the expired stamp";
  EXPECT_TRUE(page->getCells()[1]->isLit());
  tapOn(*page->getConfirmButton(), 0.3);
  // The top dialog is the last in the list. The centre is itself an alert, so the list is not
  // empty here.
  EXPECT_EQ(dialogIds().back(), AlertId::kGuestLingQuHongBao);
  // The guest check has to come before the early drawing and the request: the button stays enabled
  // and the server has received no claim.
  EXPECT_TRUE(page->getConfirmButton()->getEnabled());
  EXPECT_EQ(claims(), 0u);
}

TEST_F(ActivitySignLayerTest, TheSeventhDaysItemsOpenTheCardAndHelpOpensItsDialog) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  setSign({.signType = 0, .todayIsSigned = true, .todaySignDay = 3});
  auto page = signPage(kSignId);
  ASSERT_NE(page, nullptr);
  // Cells are indexed from 0, so index 6 is the seventh day, which holds two item slots. Slots and
  // items run in parallel, so the tapped slot's index also finds the item the card must show.
  const auto& seventh = page->getCells()[6];
  ASSERT_EQ(seventh->getSlots().size(), 2u);
  for (std::size_t slot = 0; slot < 2; ++slot) {
    SCOPED_TRACE(slot);
    tapOn(*seventh->getSlots()[slot], 0.1);
    auto card = open<SignCellInfoLayer>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getBottomStr(), seventh->getData()->getName() + "签到可领取此物品");
    EXPECT_EQ(card->getData()->getId(), seventh->getItems()[slot]->getId());
    // The card is hidden before the next tap because open returns the first match, which would
    // otherwise still be the previous slot's card.
    card->hide(false);
    frames(0.1);
  }
  tapOn(*page->getHelpButton(), 0.3);
  EXPECT_EQ(dialogIds().back(), AlertId::kSignInfo);
}

// Every day's reward icon is drawn at 0.69 of its 120 points, as on the newbie calendar.
TEST_F(ActivitySignLayerTest, TheRewardIconsAreDrawnAtTheCalendarsScale) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  setSign({.signType = 0, .todayIsSigned = false, .todaySignDay = 3});
  auto page = signPage(kSignId);
  ASSERT_NE(page, nullptr);
  for (const auto& cell : page->getCells()) {
    ASSERT_FALSE(cell->getIcons().empty());
    for (const auto& icon : cell->getIcons()) {
      const pf::Vec2 low = icon->convertToWorldSpace(pf::Vec2());
      const pf::Vec2 high = icon->convertToWorldSpace(pf::Vec2(SignItemNode::kSize, SignItemNode::kSize));
      const pf::Vec2 cellLow = cell->convertToWorldSpace(pf::Vec2());
      const pf::Vec2 cellHigh = cell->convertToWorldSpace(pf::Vec2(100, 100));
      // Dividing by the cell's own screen scale removes whatever scaling the centre applies. If
      // 100 cell points cover 80 on screen, the scale is 0.8, and an icon 66.24 wide there
      // measures 82.8 in cell points, which is 120 * 0.69.
      const float cellScale = (cellHigh.x - cellLow.x) / 100;
      EXPECT_NEAR((high.x - low.x) / cellScale, 82.8f, 0.01f);
      EXPECT_NEAR((high.y - low.y) / cellScale, 82.8f, 0.01f);
    }
  }
}

// The confirm button stands below the day cells on both pages and covers none of them.
TEST_F(ActivitySignLayerTest, TheConfirmButtonCoversNoDayCell) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  const std::pair<int, testsupport::LoopbackSignIn::State> cases[] = {
      {kSignId, {.signType = 0, .todayIsSigned = false, .todaySignDay = 3}},
      {kSignRedId, {.signType = 0, .todayIsSigned = false, .todaySignDay = 9, .redSignOpen = true, .redSignStatus = 0x7f, .redSignNowDay = 9}}};
  for (const auto& [tab, state] : cases) {
    SCOPED_TRACE(tab);
    setSign(state);
    auto page = signPage(tab);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getConfirmButton(), nullptr);
    const pf::Rect button = testsupport::screenBox(*page->getConfirmButton());
    const pf::Rect panel = testsupport::screenBox(*page);
    EXPECT_GE(button.getMinY(), panel.getMinY()) << "inside the panel";
    for (const auto& cell : page->getCells()) {
      const pf::Rect box = testsupport::screenBox(*cell);
      // Screen y grows upwards, so a cell clears the button when its lower edge is at or above the
      // button's upper edge. Touching edges pass.
      EXPECT_GE(box.getMinY(), button.getMaxY()) << "day " << (cell->getData() ? cell->getData()->getDay() : 0);
    }
    testsupport::screenshot(tab == kSignId ? "activity_sign_button_below_cells" : "activity_sign_red_button_below_cells");
    // The centre is closed between cases so that the next signPage does not find the previous
    // tab's centre first.
    if (auto centre = open<ActivityAlertLayer>()) centre->hide(false);
    frames(0.3);
  }
}

TEST_F(ActivitySignLayerTest, TheRedPagesHelpIsItsOwnDialog) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  setSign({.signType = 0, .todayIsSigned = true, .todaySignDay = 7, .redSignOpen = true, .redSignStatus = 0x7f, .redSignNowDay = 7});
  auto page = signPage(kSignRedId);
  ASSERT_NE(page, nullptr);
  // Today is already signed, so there is nothing to claim, yet the help button must still answer.
  EXPECT_FALSE(page->getConfirmButton()->getEnabled());
  tapOn(*page->getHelpButton(), 0.3);
  EXPECT_EQ(dialogIds().back(), AlertId::kSignRedInfo);
}

// A day's name keeps its size while it fits the row and shrinks by the row's rule when wider.
TEST_F(ActivitySignLayerTest, ADayNameWiderThanItsRowShrinksByTheRowsRule) {
  // The cell is built on its own, without login or a page, because only its name label is
  // examined.
  auto cell = NodeBase::create<SignCellBase>(pf::Table{{"size", {{"width", 138}, {"height", 156}}}});
  for (const char* name : {"第3天", "连续签到第三天的额外大奖励"}) {
    SCOPED_TRACE(name);
    // Measured at the unshrunk size, since this width decides whether the rule applies and by how
    // much.
    const float width = pf::Label::createWithSystemFont(name, "", SignCellBase::kNameSize)->getContentSize().width;
    cell->resetData(std::make_shared<SignDayData>(pf::Table{{"day", 3}, {"name", name}}), false, false, false);
    // A name 1.25 times as wide as the row gives 26 / 1.25 = 20.8, which the label holds as 21
    // after rounding. A name exactly as wide as the row is not shrunk.
    const float expected = width > SignCellBase::kNameWidth ? 26 * SignCellBase::kNameWidth / width : SignCellBase::kNameSize;
    EXPECT_EQ(cell->getNameLabel()->getFontSize(), std::lround(expected)) << "sizes are whole points";
  }
}

}  // namespace
}  // namespace mj::fixture
