// The settlement previews: the sample records' sign, win states and hands, and the screens and
// banners the buttons open over the table cloth.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "services/utils/DebugSwitches.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"
#include "table/seat/mjSiChuan/SiChuanSeatLocalSettlePlayerData.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiSettleLayer.h"
#include "ui/views/game/mjGuoBiao/DaZhongSettleLayer.h"
#include "ui/views/game/mjGuoBiao/ErRenSettleLayer.h"
#include "ui/views/game/mjSiChuan/XueLiuChengHeSettleLayer.h"
#include "ui/views/game/settle/SeatEndWinAlertLayer.h"
#include "ui/views/game/table/SeatEndAnimateNode.h"
#include "devtools/TestNewSettleLayer.h"
#include "devtools/TestSettleLayer.h"
#include "devtools/TestViews.h"

namespace mj {
namespace {

// Every draw answers the low bound, the middle or the high bound of its range.
class EdgeDraws : public pf::Random {
 public:
  // Holding every draw at one point of its range turns the random sample records into fixed ones
  // that can be compared value by value.
  enum class Edge { Low, Middle, High };
  explicit EdgeDraws(Edge edge) : edge_(edge) {}
  // Both bounds can be drawn. The middle is cut to a whole number: a range of -1 to 1 gives -1 + 2
  // / 2 = 0, while 0 to 1 gives 0 + 1 / 2 = 0, the same as the low bound.
  int next(int lo, int hi) override {
    if (edge_ == Edge::Low) return lo;
    if (edge_ == Edge::High) return hi;
    return lo + (hi - lo) / 2;
  }

 private:
  Edge edge_;
};

// Searches depth first, starting with the node itself, and returns the first match or null. The
// cast also accepts subclasses, so asking for SettleLayer finds any variant's screen. The node
// passed in must not be null.
template <class T>
std::shared_ptr<T> findIn(const pf::NodePtr& node) {
  if (auto found = std::dynamic_pointer_cast<T>(node)) return found;
  for (const auto& child : node->getChildren())
    if (auto found = findIn<T>(child)) return found;
  return nullptr;
}

// Looks at direct children only and compares the whole title, including the spaces inside it. A
// button without a title counts as having an empty one, and null means that none matched.
VKButtonPtr buttonTitled(const pf::NodePtr& window, const std::string& title) {
  for (const auto& child : window->getChildren()) {
    auto button = std::dynamic_pointer_cast<VKButton>(child);
    if (button && button->getTitleForState(kNormalButtonState).value_or("") == title) return button;
  }
  return nullptr;
}

std::vector<int> uids(const SeatLocalSettleDataPtr& record) {
  std::vector<int> out;
  for (const auto& row : record->getSettlePlayerDataArr()) out.push_back(row->getUid());
  return out;
}

// Opens the preview windows as alerts and replaces the random source where a case needs fixed
// draws. Screens reached from TestNewSettleLayer are looked up on the alert stack, while those of
// TestSettleLayer are searched for below the window itself.
class TestSettlePreviewTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The skip returns from SetUp, so nothing below it runs, and neither does the test body.
    // TearDown still runs, which is why the base set-up has to come first.
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    TestViews::registerViews();
    enterStore();
  }
  void TearDown() override {
    // The random source is shared by the whole process. It is reset here so that fixed draws do
    // not reach the next test.
    pf::setRandom(nullptr);
    ScreenFixture::TearDown();
  }
  static void drawAt(EdgeDraws::Edge edge) { pf::setRandom(std::make_shared<EdgeDraws>(edge)); }
  AlertRootLayer& alerts() const { return *app_->getController()->getAlertRootLayer(); }
  // The last alert in the list is the top one. Null means either that no alert is open or that the
  // top one is of another type, so a null result says nothing about alerts further down.
  template <class T>
  std::shared_ptr<T> topAlert() const {
    const auto& list = alerts().getAlertArr();
    return list.empty() ? nullptr : std::dynamic_pointer_cast<T>(list.back());
  }
  template <class Window>
  std::shared_ptr<Window> open(const std::string& view) {
    // The view is made by name, which works only because SetUp has registered the developer views.
    auto window = std::dynamic_pointer_cast<Window>(ViewRegistry::createView(view, {}));
    alerts().pushAlertLayer(window);
    settle();
    return window;
  }
  // Returns void because ASSERT_NE leaves the function with a plain return.
  void tap(const pf::NodePtr& window, const std::string& title) {
    auto button = buttonTitled(window, title);
    ASSERT_NE(button, nullptr) << title;
    testsupport::tap(*button);
  }
};

// The sign of a tap reaches every uid and the own uid; a middle draw of the two-player r draws both.
TEST_F(TestSettlePreviewTest, TheSignAndTheWinStatesOfTheSampleRecords) {
  struct Case {
    EdgeDraws::Edge edge;
    std::vector<int> erRenUids;
    std::vector<int> erRenStates;
  };
  // The middle draw keeps the negative uids of the low one, yet its win states differ from both
  // ends: 0 for both players marks the draw.
  const std::vector<Case> cases = {
      {EdgeDraws::Edge::Low, {-1, -2}, {-1, 1}},
      {EdgeDraws::Edge::Middle, {-1, -2}, {0, 0}},
      {EdgeDraws::Edge::High, {1, 2}, {1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.edge));
    // Must come before the records are built, since the values are drawn while a record is being
    // made.
    drawAt(c.edge);
    const auto erRen = TestNewSettleLayer::newErRenSettleData();
    EXPECT_EQ(uids(erRen), c.erRenUids);
    EXPECT_EQ(erRen->getSelfUid(), c.erRenUids[0]);
    EXPECT_EQ(erRen->getSettlePlayerDataArr()[0]->getWinStatus(), c.erRenStates[0]);
    EXPECT_EQ(erRen->getSettlePlayerDataArr()[1]->getWinStatus(), c.erRenStates[1]);
    // The first row belongs to the own player, whose uid is 1 or -1, so it serves as the sign for
    // the four-player records.
    const int sign = c.erRenUids[0];
    for (const auto& record : {TestNewSettleLayer::newDaZhongSettleData(), TestNewSettleLayer::newXueLiuChengHeSettleData(),
                               TestNewSettleLayer::newGuiYangZhuoJiSettleData()}) {
      // The high draw gives 1, 2, 3, 4 and the other two give -1, -2, -3, -4. The negative records
      // are also the ones whose rows are marked single.
      EXPECT_EQ(uids(record), (std::vector<int>{sign, 2 * sign, 3 * sign, 4 * sign}));
      EXPECT_EQ(record->getSelfUid(), sign);
      for (const auto& row : record->getSettlePlayerDataArr()) EXPECT_EQ(row->getIsSingle(), sign < 0);
    }
  }
}

// The hands and melds: two-player 10 and 8 tiles, Sichuan 13, 13, 14, 13 with 3, 0, 3 and 6 empty
// running lines and no melds; the Guiyang rows name the chicken tile and carry empty score lists.
TEST_F(TestSettlePreviewTest, TheSampleHandsMeldsAndLines) {
  drawAt(EdgeDraws::Edge::High);
  const auto erRen = TestNewSettleLayer::newErRenSettleData()->getSettlePlayerDataArr();
  EXPECT_EQ(erRen[0]->getHandCardDataArr()->size(), 10u);
  EXPECT_EQ(erRen[1]->getHandCardDataArr()->size(), 8u);
  EXPECT_EQ(erRen[0]->getPairDataArr()->size(), 1u);
  EXPECT_EQ(erRen[1]->getPairDataArr()->size(), 2u);
  // A missing score list and an empty one are different states. Here the first row has no list at
  // all, while the second has one.
  EXPECT_FALSE(erRen[0]->getPointDataArr().has_value());
  ASSERT_TRUE(erRen[1]->getPointDataArr().has_value());
  EXPECT_EQ(erRen[1]->getPoints(), (std::vector<int>{1, 2, 3}));

  const auto siChuan = TestNewSettleLayer::newFengKuangXueZhanSettleData()->getSettlePlayerDataArr();
  const std::vector<std::size_t> tiles = {13, 13, 14, 13}, lines = {3, 0, 3, 6};
  for (std::size_t i = 0; i < siChuan.size(); ++i) {
    SCOPED_TRACE(i);
    auto row = std::dynamic_pointer_cast<SiChuanSeatLocalSettlePlayerData>(siChuan[i]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getHandCardDataArr()->size(), tiles[i]);
    EXPECT_EQ(row->getRealTimeSettleArr().size(), lines[i]);
    EXPECT_FALSE(row->getPairDataArr().has_value());
  }

  const auto guiYang = TestNewSettleLayer::newGuiYangZhuoJiSettleData()->getSettlePlayerDataArr();
  EXPECT_FALSE(guiYang[0]->getPointDataArr().has_value());
  for (std::size_t i = 0; i < guiYang.size(); ++i) {
    EXPECT_EQ(guiYang[i]->getZhuoJiCardId(), 1);
    if (i > 0) {
      // Rows after the first do have a score list, but with nothing in it. Testing has_value first
      // keeps the empty check from reading a missing list.
      EXPECT_TRUE(guiYang[i]->getPointDataArr().has_value() && guiYang[i]->getPointDataArr()->empty());
    }
  }
}

// A settlement button pushes the variant's screen with the window as its target; continue hides
// it, share leaves it. The Guiyang screen gets no chicken tile.
TEST_F(TestSettlePreviewTest, SettlementButtonsOpenTheVariantScreensAnsweredByTheWindow) {
  drawAt(EdgeDraws::Edge::High);
  auto window = open<TestNewSettleLayer>("test.TestNewSettleLayer");
  ASSERT_NE(window, nullptr);
  auto background = findIn<NetImage>(window);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->getDefaultSpriteName(), std::string(ImageResConfig::TABLE_BG_V4_JPG));
  testsupport::screenshot("test_new_settle_window");

  tap(window, "二人麻将");
  auto screen = topAlert<ErRenSettleLayer>();
  ASSERT_NE(screen, nullptr);
  // The window has to be the target, because the screen reports its button clicks there.
  EXPECT_EQ(screen->getTarget(), std::dynamic_pointer_cast<ViewTarget>(window));
  // Steps past the whole fly-in, plus a margin, so that the picture shows the rows at rest.
  step(SettleLayer::kFlyInTotal + 1.5f);
  testsupport::screenshot("test_new_settle_erren");
  screen->shareOnClicked();
  settle();
  EXPECT_EQ(topAlert<ErRenSettleLayer>(), screen) << "share leaves the screen";
  screen->continueOnClicked();
  settle();
  EXPECT_EQ(topAlert<ErRenSettleLayer>(), nullptr);

  struct Case {
    const char* title;
    const char* shot;
  };
  for (const Case& c : {Case{"大众麻将", "test_new_settle_dazhong"}, Case{"血流成河", "test_new_settle_xueliu"},
                        Case{"疯狂血战", "test_new_settle_fengkuang"}, Case{"贵阳捉鸡", "test_new_settle_guiyang"}}) {
    SCOPED_TRACE(c.title);
    tap(window, c.title);
    // Asking for the base class fits all four variants, since the cast accepts any screen derived
    // from it.
    auto opened = topAlert<SettleLayer>();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getCellGroups().size(), 4u);
    if (std::string(c.title) == "贵阳捉鸡") {
      EXPECT_EQ(opened->getGameUINode(), nullptr) << "no chicken tile";
    }
    step(SettleLayer::kFlyInTotal + 1.5f);
    testsupport::screenshot(c.shot);
    // These screens are closed with back, where the two-player screen was closed with continue, so
    // both ways out are covered.
    opened->backOnClicked();
    settle();
    // The screen must be gone before the next round, or the lookup there could find this one
    // again.
    EXPECT_EQ(topAlert<SettleLayer>(), nullptr);
  }
}

// A result animation plays with the window as its target and, finished, is hidden.
TEST_F(TestSettlePreviewTest, AResultAnimationIsHiddenWhenItEnds) {
  auto window = open<TestNewSettleLayer>("test.TestNewSettleLayer");
  tap(window, "胜利动画");
  auto banner = topAlert<SeatEndWinAlertLayer>();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->getTarget(), std::dynamic_pointer_cast<ViewTarget>(window));
  step(0.5f);
  testsupport::screenshot("test_new_settle_win_anim");
  // Steps a second at a time and stops as soon as the banner is gone. Ten seconds is the limit,
  // and a banner still on top after that fails the next check.
  for (int i = 0; i < 10 && topAlert<SeatEndWinAlertLayer>(); ++i) step(1);
  EXPECT_EQ(topAlert<SeatEndWinAlertLayer>(), nullptr);
  // Only the banner may go; the window that opened it must be on top again.
  EXPECT_EQ(topAlert<TestNewSettleLayer>(), window);
}

// The end banners are the window's own children and remove themselves; the earlier previews open
// their screens on the window 0.5 s after the tap, with its own side of the sample line.
TEST_F(TestSettlePreviewTest, EndBannersAndTheEarlierPreviews) {
  auto window = open<TestSettleLayer>("test.TestSettleLayer");
  ASSERT_NE(window, nullptr);
  tap(window, "流   局");
  step(1.2f);
  testsupport::screenshot("test_settle_banner_flow");
  tap(window, "清   空");
  step(0.1f);
  int banners = 0;
  for (const auto& child : window->getChildren())
    if (std::dynamic_pointer_cast<SeatEndAnimateNode>(child)) ++banners;
  // The first banner has been playing for about 1.3 s when the second starts, and both must still
  // be children of the window.
  EXPECT_EQ(banners, 2) << "several taps play several banners";
  step(SeatEndAnimateNode::kEndTime);
  step(1.5f);
  EXPECT_EQ(findIn<SeatEndAnimateNode>(window), nullptr);

  struct Case {
    const char* title;
    int selfUid;
    std::size_t rows;
  };
  // The loss shows the same kind of two-row sample from the side of uid 2. The Sichuan draw has a
  // single row, where the Sichuan win has four.
  for (const Case& c : {Case{"胜   利", 1, 2}, Case{"失   败", 2, 2}, Case{"胜利（四川）", 1, 4}, Case{"平局（四川）", 1, 1}}) {
    SCOPED_TRACE(c.title);
    tap(window, c.title);
    step(0.3f);
    // Checked at 0.3 s and again at 0.6 s, so the delay of 0.5 s is bracketed from both sides.
    EXPECT_EQ(findIn<SettleLayer>(window), nullptr) << "not before 0.5 s";
    step(0.3f);
    auto screen = findIn<SettleLayer>(window);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getSettleData()->getSelfUid(), c.selfUid);
    EXPECT_EQ(screen->getCellGroups().size(), c.rows);
    step(SettleLayer::kFlyInTotal + 1.5f);
    // Uid and row count together pick out one case each: 1 with 4 rows is the Sichuan win and 1
    // with 2 rows the plain win. The loss and the draw get no picture.
    if (c.selfUid == 1 && c.rows == 4) testsupport::screenshot("test_settle_sichuan_win");
    if (c.selfUid == 1 && c.rows == 2) testsupport::screenshot("test_settle_guobiao_win");
    screen->continueOnClicked();
    settle();
    EXPECT_EQ(findIn<SettleLayer>(window), nullptr);
  }
}

}  // namespace
}  // namespace mj
