/*
 * Opens the settlement screen with two to four made-up cards and drives it by stepping time, by
 * touches and by direct calls to its handlers. The screen goes through stages in a fixed order:
 * the cards fly in, the gold animations start, the bar rises, and only then do holds, taps and
 * back take effect. The tests therefore first step past the stages they don't examine, 2.3 seconds
 * being enough for all of them. What the screen reports is counted by a callback target, and gold
 * animation starts go into a global list that is emptied before each test.
 */
#include <gtest/gtest.h>

#include "ui/views/game/settle/SettleFixture.h"
#include "ui/views/game/settle/SettleLayer.h"
#include "platform/engine/Director.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/ManagerRegistry.h"
#include "services/utils/UserDefaultManager.h"
#include "support/Screenshot.h"

namespace mj {
namespace {

// A card that notes when its gold animation starts, on the virtual clock.
std::vector<std::pair<int, double>> gGoldAnims;
class GoldClockCell : public SettleCell {
 public:
  using SettleCell::SettleCell;
  // The base animation is not called, so the card only notes its player and the time, and no count
  // runs.
  void playGoldAnim() override { gGoldAnims.emplace_back(getData()->getUid(), pf::Director::getInstance().getScheduler().getTime()); }
};

struct RecordingTarget : SettleLayerCallback {
  int share = 0, continued = 0, back = 0;
  void settleLayerDidClickedShare(SettleLayer&) override { ++share; }
  void settleLayerDidClickedContinue(SettleLayer&) override { ++continued; }
  void settleLayerDidClickedBack(SettleLayer&) override { ++back; }
};

class SettleLayerTest : public testsupport::SettleFixture {
 protected:
  void SetUp() override {
    SettleFixture::SetUp();
    // The list is global and outlives a test, so starts left by an earlier one must go.
    gGoldAnims.clear();
    // The screen is given only a class name in its parameters, so this card has to be registered
    // under that name before a screen is opened with it.
    SettleCell::registerCell("GoldClockCell", [](SeatLocalSettlePlayerDataPtr data, int index) -> SettleCellPtr {
      return SettleCell::create<GoldClockCell>(std::move(data), index);
    });
    target_ = std::make_shared<RecordingTarget>();
  }
  std::shared_ptr<SettleLayer> open(int players, const std::string& cellName = "SettleCell") {
    // Taken before the screen exists, so the animation times can be measured from its opening.
    start_ = now();
    auto screen = SettleLayer::create(pf::Table{{"settleCellName", cellName}}, record(players));
    screen->setTarget(target_);
    scene_->addChild(screen);
    return screen;
  }
  // A touch on the dim background, away from the cards and the bar.
  static void pressBackground() { touch(pf::TouchPhase::Began, {1100, 620}); }
  static void releaseBackground() { touch(pf::TouchPhase::Ended, {1100, 620}); }
  // A group's position is the middle of its right edge, so the centre lies half a width to the
  // left. It has to be worked out again for each tap, since an opened card has moved.
  static pf::Vec2 centreOf(const pf::Node& group) {
    const pf::Size s = group.getContentSize();
    return group.getPosition() + pf::Vec2(-s.width / 2, 0);
  }

  // The middle of the node's box on the screen.
  static float midX(const pf::Node& node) {
    // Averages the two ends of the box in world coordinates, so the result does not depend on the
    // node's anchor point or on where its parents stand.
    return (node.convertToWorldSpace(pf::Vec2(0, 0)).x + node.convertToWorldSpace(pf::Vec2(node.getContentSize().width, 0)).x) / 2;
  }

  std::shared_ptr<RecordingTarget> target_;
  double start_ = 0;
};

TEST_F(SettleLayerTest, CardsRestSideBySideOrWithTheTwoPlayerGap) {
  const float w = cardWidth();
  // Three or four cards stand edge to edge from x = 26. Two cards use a step of width + 150 from
  // 70: the first spans 220 to 220 + w, and the second starts at 370 + w, leaving a gap of 150.
  struct Case {
    int players;
    std::vector<float> rightEdges;
  } cases[] = {{4, {26 + w, 26 + 2 * w, 26 + 3 * w, 26 + 4 * w}},
               {3, {26 + w, 26 + 2 * w, 26 + 3 * w}},
               {2, {70 + w + 150, 70 + 2 * (w + 150)}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.players);
    auto screen = open(c.players);
    ASSERT_EQ(screen->getCellGroups().size(), c.rightEdges.size());
    for (std::size_t i = 0; i < c.rightEdges.size(); ++i) {
      const auto& group = screen->getCellGroups()[i];
      EXPECT_EQ(group->getName(), "cell_" + std::to_string(i + 1));
      EXPECT_EQ(group->getTag(), int(i) + 1);
      // Each card starts exactly one screen width, 1138, to the right of its resting place.
      EXPECT_FLOAT_EQ(group->getPositionX(), 1138 + c.rightEdges[i]) << "starts off screen";
      EXPECT_EQ(screen->getCellRestPosition(int(i) + 1), pf::Vec2(c.rightEdges[i], 350));
    }
    step(1.8f);
    for (std::size_t i = 0; i < c.rightEdges.size(); ++i)
      EXPECT_EQ(screen->getCellGroups()[i]->getPosition(), screen->getCellRestPosition(int(i) + 1));
    screen->removeFromParent();
  }
}

TEST_F(SettleLayerTest, GoldAnimationsStartInTurnAfterTheFlyIn) {
  open(4, "GoldClockCell");
  step(2);
  ASSERT_EQ(gGoldAnims.size(), 4u);
  // The first card starts at 1.2 seconds and each next one 0.05 later.
  const double expected[] = {1.2, 1.25, 1.3, 1.35};
  for (int i = 0; i < 4; ++i) {
    // The rows carry the ids -1 to -4 in card order, so this also proves that the animations start
    // from left to right.
    EXPECT_EQ(gGoldAnims[i].first, -(i + 1));
    // A start can only fall on a frame, so it may be off by one frame of 1/60 second, plus a
    // little for rounding.
    EXPECT_NEAR(gGoldAnims[i].second - start_, expected[i], 1.0 / 60 + 1e-6);
  }
}

// The bar's buttons are centred on their places: continue alone in the middle of the screen, or
// share and continue 206 points either side of it.
TEST_F(SettleLayerTest, TheBarsButtonsStandCentredOnTheirPlaces) {
  struct Case {
    bool sharing;
    float continueX, shareX;
  };
  gMgr().getUserDefaultManager();
  setValue(kOpenTestConfig, true);  // the parameters a developer build may set by hand
  // The places are 569 for continue alone, or 775 for continue and 363 for share. The 0 in the
  // first case is never compared, as there is no share button then.
  for (const Case& c : {Case{false, 569, 0}, Case{true, 569 + 206, 569 - 206}}) {
    SCOPED_TRACE(c.sharing);
    OnlineParamManager params;
    bindOnlineParamManager(&params);
    // The sharing switch has to be set before open(), so that the screen finds it when it builds
    // its bar.
    setValue(kTestConfig, pf::Table{{kConfigShareOpenWX, c.sharing}});
    auto screen = open(4);
    step(1.8f + 0.4f);  // the bar has risen
    ASSERT_NE(screen->getContinuePlayBtn(), nullptr);
    EXPECT_NEAR(midX(*screen->getContinuePlayBtn()), c.continueX, 0.5f);
    ASSERT_EQ(screen->getShareButton() != nullptr, c.sharing);
    if (c.sharing) {
      EXPECT_NEAR(midX(*screen->getShareButton()), c.shareX, 0.5f);
    }
    screen->removeFromParent();
  }
  // Both settings are cleared again so that they don't carry over into other tests.
  setValue(kOpenTestConfig, nullptr);
  setValue(kTestConfig, nullptr);
}

TEST_F(SettleLayerTest, WithoutSharingContinueIsCentredAndTheBarRises) {
  auto screen = open(4);
  EXPECT_EQ(screen->getShareButton(), nullptr);
  ASSERT_NE(screen->getContinuePlayBtn(), nullptr);
  EXPECT_FLOAT_EQ(screen->getContinuePlayBtn()->getPositionX(), 1138 / 2.f);
  EXPECT_EQ(screen->getBottomNode()->getPosition(), pf::Vec2(569, -100));
  EXPECT_FALSE(screen->getFingerNode()->isVisible());
  step(1.8f + 0.3f);
  EXPECT_EQ(screen->getBottomNode()->getPosition(), pf::Vec2(569, 50)) << "50 above the bottom of a 640-high screen";
  // The bar has reached its place, but the moving state lasts a little longer: at 2.1 seconds it
  // is still set, and by 2.2 it is cleared and the finger shows.
  EXPECT_TRUE(screen->getIsBottomMoving());
  step(0.1f);
  EXPECT_TRUE(screen->getFingerNode()->isVisible());
  EXPECT_FALSE(screen->getIsBottomMoving());
}

TEST_F(SettleLayerTest, HoldsAndTapsDoNothingUntilTheScreenHasSettled) {
  auto screen = open(4);
  const auto& second = screen->getCellGroups()[1];
  step(1.0f);
  pressBackground();
  EXPECT_TRUE(screen->getIsLayerShow()) << "during the fly-in";
  releaseBackground();
  // The handler is called directly, so the refusal is the screen's own and not a touch that missed
  // the card.
  screen->settleCellOnClicked(*second, nullptr);
  EXPECT_EQ(screen->getClickedCell(), nullptr);
  screen->backOnClicked();
  EXPECT_EQ(target_->back, 0) << "back is ignored while the cards fly in";
  // This is 1.9 seconds after opening: the cards have landed, but the bar has not finished. The
  // 0.3 second step further down brings it to 2.2, when the screen accepts touches.
  step(0.9f);
  pressBackground();
  EXPECT_TRUE(screen->getIsLayerShow()) << "the bar is still rising";
  releaseBackground();
  step(0.3f);

  pressBackground();
  // The state flips as soon as the finger goes down, while the fade itself needs the time stepped
  // next.
  EXPECT_FALSE(screen->getIsLayerShow());
  step(0.7f);
  EXPECT_EQ(second->getOpacity(), 0) << "faded away to show the table";
  EXPECT_EQ(screen->getBlockLayer()->getColorLayer()->getOpacity(), 0);
  // What the cards and the bar draw fades with them, down to their deepest pictures and words.
  const auto shows = [](const pf::Node& root) {
    std::vector<const pf::Node*> stack{&root};
    int drawn = 0;
    while (!stack.empty()) {
      const pf::Node* node = stack.back();
      stack.pop_back();
      if (node->getChildren().empty() && node->isVisible() && node->getDisplayedOpacity() > 0) ++drawn;
      for (const auto& child : node->getChildren()) stack.push_back(child.get());
    }
    return drawn;
  };
  EXPECT_EQ(shows(*second), 0);
  EXPECT_EQ(shows(*screen->getBottomNode()), 0);
  screen->settleCellOnClicked(*second, nullptr);
  screen->continueOnClicked();
  EXPECT_EQ(screen->getClickedCell(), nullptr) << "taps on a faded screen do nothing";
  EXPECT_EQ(target_->continued, 0);
  releaseBackground();
  EXPECT_TRUE(screen->getIsLayerShow());
  step(0.25f);
  EXPECT_EQ(second->getOpacity(), 255);
  // The dim layer comes back to its own opacity, not to full like the cards.
  EXPECT_EQ(screen->getBlockLayer()->getColorLayer()->getOpacity(), AlertLayerBase::kBlockLayerOpacity);
}

TEST_F(SettleLayerTest, ATappedCardOpensItsDetailAndItsCloseButtonClosesItLikeASecondTap) {
  auto screen = open(4);
  step(2.3f);
  // A copy of the list, so the groups stay at hand through the whole test.
  const auto groups = screen->getCellGroups();
  const float w = groups[0]->getContentSize().width;
  tap(centreOf(*groups[1]));
  EXPECT_EQ(screen->getClickedCell(), groups[1]);
  EXPECT_TRUE(screen->getIsMoveing());
  step(0.35f);
  EXPECT_FALSE(screen->getIsMoveing());
  EXPECT_FLOAT_EQ(groups[0]->getPositionX(), 26 + w - 1138) << "lower cards slide a screen to the left";
  EXPECT_FLOAT_EQ(groups[2]->getPositionX(), 26 + 3 * w + 1138) << "higher ones to the right";
  EXPECT_FLOAT_EQ(groups[3]->getPositionX(), 26 + 4 * w + 1138);
  // The opened card moves so that its left edge is at 50, wherever it rested before; this one
  // comes from a right edge at 26 + 2w.
  EXPECT_FLOAT_EQ(groups[1]->getPositionX(), 50 + w);
  auto detail = groups[1]->getDetailNode();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->getContentSize(), SettleCellGroup::kDetailSize);
  EXPECT_TRUE(detail->getActionNode()->isVisible());
  testsupport::screenshot("settle_four_cards_detail_open");

  tap(detail->getCloseButton()->convertToWorldSpace(pf::Vec2(31, 31)));
  EXPECT_EQ(screen->getClickedCell(), nullptr);
  step(0.35f);
  EXPECT_FALSE(screen->getIsMoveing());
  EXPECT_FALSE(detail->getActionNode()->isVisible());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(groups[i]->getPosition(), screen->getCellRestPosition(i + 1));

  tap(centreOf(*groups[1]));
  step(0.35f);
  EXPECT_EQ(groups[1]->getDetailNode(), detail) << "the detail is kept and reused";
  tap(centreOf(*groups[1]));
  EXPECT_EQ(screen->getClickedCell(), nullptr) << "a second tap on the card closes it too";
}

// An open detail takes the touches on its panel: a finger on the hand or the totals neither fades the
// screen away nor reaches the cards slid aside.
TEST_F(SettleLayerTest, ATouchOnAnOpenDetailStaysOnIt) {
  auto screen = open(4);
  step(2.3f);
  const auto groups = screen->getCellGroups();
  tap(centreOf(*groups[1]));
  step(0.35f);
  auto detail = groups[1]->getDetailNode();
  ASSERT_NE(detail, nullptr);
  const pf::Size size = detail->getContentSize();
  // Three spots on the panel: near its top, near its bottom and close to its left edge.
  const pf::Vec2 places[] = {{size.width / 2, size.height - 60}, {size.width / 2, 88}, {40, size.height / 2}};
  for (const pf::Vec2& place : places) {
    SCOPED_TRACE(testing::Message() << place.x << "," << place.y);
    const pf::Vec2 at = detail->convertToWorldSpace(place);
    touch(pf::TouchPhase::Began, at);
    EXPECT_TRUE(screen->getIsLayerShow()) << "the hold behind the detail began";
    touch(pf::TouchPhase::Ended, at);
    // Longer than the 0.7 seconds in which a held screen fades, so a fade started by the touch
    // would show in the opacity below.
    step(0.8f);
    EXPECT_EQ(groups[1]->getOpacity(), 255);
    EXPECT_EQ(screen->getClickedCell(), groups[1]);
  }
  // Once it has slid back it takes nothing: the card now under its place hears the tap.
  tap(centreOf(*groups[1]));
  step(0.35f);
  tap(centreOf(*groups[2]));
  EXPECT_EQ(screen->getClickedCell(), groups[2]);
}

TEST_F(SettleLayerTest, ContinueAndClosingGoToTheTarget) {
  auto screen = open(4);
  step(2.3f);
  testsupport::screenshot("settle_four_cards");
  const auto& button = screen->getContinuePlayBtn();
  tap(button->convertToWorldSpace(pf::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2)));
  EXPECT_EQ(target_->continued, 1);
  screen->close();
  // Closing raises the back count and leaves the decision to the target; the screen hides itself
  // only when it has none, as checked next.
  EXPECT_EQ(target_->back, 1) << "closing all dialogs acts as back, which the seat layer takes as continue";
  screen->setTarget(nullptr);
  screen->continueOnClicked();
  EXPECT_TRUE(screen->getHiding()) << "without a target the screen hides itself";
}

TEST_F(SettleLayerTest, ClosingAGroupThatNeverOpenedCompletesAtOnce) {
  auto group = SettleCellGroup::create({row(1, 1), 1, "SettleCell"});
  bool done = false;
  // The group is in no scene and no frame is stepped, so the callback must run inside this call.
  group->hideDetail([&done] { done = true; });
  EXPECT_TRUE(done) << "so the screen's moving state never sticks";
  EXPECT_EQ(group->getDetailNode(), nullptr);
  EXPECT_EQ(group->getContentSize(), group->getSettleCell()->getContentSize());
}

}  // namespace
}  // namespace mj
