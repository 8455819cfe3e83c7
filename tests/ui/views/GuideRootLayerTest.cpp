/*
 * Exercises the tutorial guides: the root layer that starts steps, the mask with its lit hole, the
 * text bubble and the gift-pack guide. A step takes a control, computes the hole from it, adds a
 * bubble and records its id in the root, which blocks the same step from running again on that
 * screen. Touches go through the mask's hit test, while skip or progress calls reach the guide
 * manager that stores what is finished. Some tests go through a running scene, others build masks
 * and bubbles directly to check their geometry. Counts of statistics events rely on the fixture
 * keeping the events queued.
 */
#include "ui/views/GuideRootLayer.h"

#include <gtest/gtest.h>

#include "support/QuietStartModels.h"

#include <optional>

#include "services/ManagerRegistry.h"
#include "services/configs/VKEventKeyConfig.h"
#include "ui/controllers/HomeController.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/package/PackageManager.h"
#include "support/HeldStoragePackages.h"
#include "services/models/sign/SignManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/views/guide/GuideLayer.h"
#include "ui/views/guide/GuideNode.h"
#include "ui/views/guide/PackageGuideLayer.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "support/ScreenFixture.h"

namespace mj {
namespace {

class GuideRootLayerTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    testsupport::keepSignState();
    // The factory is replaced first and the manager cleared second, so that the next lookup builds
    // the test's package manager and not one made earlier.
    gMgr().registerFactory<testsupport::HeldStoragePackages, PackageManager>(kPackageManagerPath);
    gMgr().clearManager(kPackageManagerPath);
    gMgr().getUserDefaultManager();
    statistics_->startSendEventScheduler();  // events stay queued where the test reads them
    // Events recorded during set-up are dropped, so the counts in the tests start from zero.
    statistics_->clearAllEvent();
  }
  // A plain screen (no start-up dialogs, no views of its own under the touches) whose guide root
  // the test drives.
  GuideRootLayer& guides() {
    // The scene is entered just when it is not already running. A new screen brings a new guide
    // root, so entering it again would lose the record of the step being tested. The null check
    // comes first because runningScene() is used right after it.
    if (!running<SceneBase>() || runningScene().getSceneName() != "TitleScene") {
      enter("TitleScene");
      settle();
    }
    return *runningScene().getController()->getGuideRootLayer();
  }
  // Makes a bare node in the scene that is running now, so the screen must be entered first. The
  // anchor is left alone, so `at` is the lower-left corner unless a test sets another anchor.
  pf::NodePtr laidOutButton(float width, float height, pf::Vec2 at) {
    auto node = std::make_shared<pf::Node>();
    node->setContentSize(pf::Size(width, height));
    node->setPosition(at);
    runningScene().addChild(node);
    return node;
  }
  int shownEvents() const {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& event : statistics_->getAllEvent()) count += event.id == kLEGuideShowed;
    return count;
  }
  // Needs a tutorial layer in place: call it after a step has run and before the layer is removed.
  // A layer of another kind makes the reference cast throw, which fails the test.
  static GuideLayer& shown(GuideRootLayer& root) { return dynamic_cast<GuideLayer&>(*root.getGuideLayer()); }
  // Finds the bubble by type among the layer's children, so it does not depend on the order in
  // which they were added. Like `shown`, it needs an existing guide layer.
  static GuideNode& bubble(GuideRootLayer& root) {
    for (const auto& child : root.getGuideLayer()->getChildren()) {
      if (auto* node = dynamic_cast<GuideNode*>(child.get())) return *node;
    }
    throw std::logic_error("no bubble");
  }
};

TEST_F(GuideRootLayerTest, AStepRunsOncePerScreenEvenAfterItsLayerWasRemoved) {
  logIn();
  GuideRootLayer& root = guides();
  auto node = laidOutButton(200, 100, pf::Vec2(300, 200));
  root.executeGuideStep(1, {node, {}});
  ASSERT_NE(root.getGuideLayer(), nullptr);
  const auto first = root.getGuideLayer();
  root.executeGuideStep(1, {node, {}});
  EXPECT_EQ(root.getGuideLayer(), first) << "the same step asked again is ignored";
  // Removing the layer does not clear the executing id, which is still 1 below. That id, not the
  // layer's presence, is what blocks the repeat, so three calls give one shown event.
  root.removeGuideLayer();
  EXPECT_EQ(root.getGuideLayer(), nullptr);
  root.executeGuideStep(1, {node, {}});
  EXPECT_EQ(root.getGuideLayer(), nullptr) << "still blocked on this screen";
  EXPECT_EQ(root.getExecuteingGuideId(), 1);
  EXPECT_EQ(shownEvents(), 1);
}

TEST_F(GuideRootLayerTest, StepOneLightsALaidOutButtonWithTheWelcomeElseTheFixedArea) {
  logIn();
  GuideRootLayer& root = guides();
  auto button = laidOutButton(200, 100, pf::Vec2(300, 200));
  root.executeGuideStep(1, {button, {}});
  EXPECT_EQ(shown(root).getHole().origin, pf::Vec2(300, 200));
  EXPECT_EQ(shown(root).getHole().size, pf::Size(200, 100));
  EXPECT_EQ(bubble(root).getGuideId(), 0);
  // The position is 300 + 15 - 262 = 53 and 200 - 15 + 130 = 315. A 524 by 260 frame centred there
  // has its lower-right corner at (315, 185), 15 right of and 15 below the button's origin.
  EXPECT_EQ(bubble(root).getPosition(), pf::Vec2(300 + 15 - 524 / 2.0f, 200 - 15 + 260 / 2.0f));

  enter("BagScene");  // a new screen, a new guide root
  settle();
  GuideRootLayer& next = *runningScene().getController()->getGuideRootLayer();
  // A control of zero size counts as not laid out. The hole is then a fixed 354 by 370 area around
  // its position: 700 - 177 = 523 and 350 - 140 = 210, and the bubble uses row 1 in place of row
  // 0.
  auto group = laidOutButton(0, 0, pf::Vec2(700, 350));
  next.executeGuideStep(1, {group, {}});
  EXPECT_EQ(shown(next).getHole().origin, pf::Vec2(700 - 177, 350 - 140));
  EXPECT_EQ(shown(next).getHole().size, pf::Size(354, 370));
  EXPECT_EQ(bubble(next).getGuideId(), 1);
}

TEST_F(GuideRootLayerTest, EachStepLightsItsAreaAroundTheControl) {
  logIn();
  GuideRootLayer& root = guides();
  const auto node = [&](pf::Size size, pf::Vec2 anchor, pf::Vec2 at) {
    auto made = laidOutButton(size.width, size.height, at);
    made->setAnchorPoint(anchor);
    return made;
  };
  struct Case {
    int step;
    pf::NodePtr control;
    pf::Vec2 origin;
    pf::Size size;
  };
  // Step 3 expects (400 - 56, 300 - 54) = (344, 246), measured from twice the control's position.
  // Step 4 with a centred anchor puts a 392 by 265 area around (300, 186), 14 below the control:
  // 300 - 196 = 104, 186 - 132.5 = 53.5. Step 5 centres a 102 square on (300, 197). In the last
  // row the corner anchor raises the area by half the control's height, 53.5 + 25 = 78.5, and
  // moves it right to 319.
  const Case cases[] = {
      {3, node({100, 100}, {0, 0}, {200, 150}), {400 - 56, 300 - 54}, {102, 102}},
      {4, node({100, 50}, {0.5f, 0.5f}, {300, 200}), {104, 53.5f}, {392, 265}},
      {5, node({100, 50}, {0.5f, 0.5f}, {300, 200}), {249, 146}, {102, 102}},
      {4, node({100, 50}, {0, 0}, {300, 200}), {319, 78.5f}, {392, 265}},
  };
  for (const Case& c : cases) {
    root.executeGuideStep(c.step, {c.control, {}});
    EXPECT_EQ(shown(root).getHole().origin, c.origin) << "step " << c.step;
    EXPECT_EQ(shown(root).getHole().size, c.size) << "step " << c.step;
    EXPECT_EQ(bubble(root).getGuideId(), c.step);
    root.executeGuideStep(0, {c.control, {}});  // another id, so the next case may repeat a step
  }
  auto tall = node({200, 300}, {0.5f, 0.5f}, {100, 320});
  root.executeGuideStep(6, {tall, {}});
  // The step moves the control itself, from x 100 to 569 + 400 = 969. The hole follows the new
  // place: 969 - 392 / 2 = 773.
  EXPECT_EQ(tall->getPositionX(), 1138 / 2.0f + 400) << "moved beside the detail dialog";
  EXPECT_EQ(shown(root).getHole(), pf::Rect(773, 189, 392, 230));
  // 773 - 196 / 2 = 675 and 231 - 90 / 2 = 186. The second rectangle is thus centred on the hole's
  // left edge and covers part of the hole.
  EXPECT_EQ(shown(root).getSecondRect(), pf::Rect(675, 186, 196, 90)) << "centred at (773, 231)";

  auto button = VKButton::createWithNode(pf::Size(250, 82), std::make_shared<pf::Node>());
  // The background is a bare node without a size of its own, so it gets the button's size before
  // the step measures it.
  button->getNormalBackground()->setContentSize(pf::Size(250, 82));
  button->setPosition(500, 300);
  runningScene().addChild(button);
  root.executeGuideStep(2, {button, {}});
  // The hole ends at the button's position (500, 300): 500 - 250 = 250 and 300 - 82 = 218.
  EXPECT_EQ(shown(root).getHole(), pf::Rect(250, 218, 250, 82)) << "the upper-right corner at the button";
  root.removeGuideLayer();
  // The glow is a child of the button's background and not of the guide layer, so removing the
  // layer does not take it away.
  EXPECT_EQ(button->getNormalBackground()->getChildrenCount(), 1u) << "the glow stays on the button";
}

TEST_F(GuideRootLayerTest, TouchesPassOnlyThroughTheHole) {
  logIn();
  GuideRootLayer& root = guides();
  root.executeGuideStep(1, {laidOutButton(200, 100, pf::Vec2(300, 200)), {}});
  int below = 0;
  auto under = pf::EventListenerTouchOneByOne::create();
  // The comma expression counts the touch and then claims it. The probe sits behind the guide
  // layer, so it counts just what the mask lets through.
  under->onTouchBegan = [&](const pf::Touch&) { return ++below, true; };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(under, 1);
  // The hole spans x 300 to 500 and y 200 to 300, so the first point is inside it and the second
  // outside.
  for (const pf::Vec2& at : {pf::Vec2(400, 250), pf::Vec2(100, 100)}) {
    testsupport::tapAt(at);
  }
  EXPECT_EQ(below, 1) << "the hole lets its touch through, the shade holds the other";
  shown(root).setIsBlock(true);
  testsupport::tapAt(pf::Vec2(400, 250));
  EXPECT_EQ(below, 1) << "blocked, the hole holds it too";
  // The listener refers to the local counter, so it must not stay registered after the test.
  pf::Director::getInstance().getEventDispatcher().removeEventListener(under);
}

TEST_F(GuideRootLayerTest, TheSkipLinkEndsTheMainLineAndTakesTheLayerAway) {
  logIn();
  GuideRootLayer& root = guides();
  int called = 0;
  root.executeGuideStep(3, {laidOutButton(100, 100, pf::Vec2(300, 200)), [&] { ++called; }});
  GuideNode& node = bubble(root);
  ASSERT_NE(node.getSkipNode(), nullptr);
  EXPECT_FALSE(node.getSkipNode()->isVisible()) << "rows from 2 on count down first";
  // Five steps of one second run out the countdown that hides the skip link.
  for (int second = 0; second < 5; ++second) step(1.0f);
  EXPECT_TRUE(node.getSkipNode()->isVisible());
  // Skipping does three things that are checked below: it removes the layer, runs the step's
  // callback once and marks the main line finished in the guide manager.
  node.skip();
  EXPECT_EQ(root.getGuideLayer(), nullptr);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(gMgr().getGuideManager()->isMainlineGuideFinish());
  // The same query is true for a logged-in player whose main line is open, as the progress test
  // shows, so the refusal here comes from the finished state.
  EXPECT_FALSE(root.checkGuideProgress(1, 1)) << "a finished main line runs no step";
}

TEST_F(GuideRootLayerTest, ProgressChecksLoginLineSwitchAndPresenter) {
  GuideRootLayer& root = guides();
  EXPECT_FALSE(root.checkGuideProgress(1, 1)) << "logged out";
  logIn();
  struct Case {
    int line, step;
    bool may;
  };
  const Case cases[] = {{1, 1, true}, {1, 2, true}, {1, 3, false}, {2, 6, true}, {2, 7, false}, {3, 0, false}};
  for (const Case& c : cases) EXPECT_EQ(root.checkGuideProgress(c.line, c.step), c.may) << c.line << "/" << c.step;
}

TEST_F(GuideRootLayerTest, SavingLineOnesLastStepFinishesTheMainLine) {
  auto guide = gMgr().getGuideManager();
  guide->saveGuideStepState(1, 1, true);
  // The optional separates a step recorded as done from one without a record.
  EXPECT_EQ(guide->isDoneGuideStep(1), std::optional<bool>(true));
  EXPECT_FALSE(guide->isMainlineGuideFinish());
  guide->saveGuideStepState(2, 2, true);
  EXPECT_FALSE(guide->isMainlineGuideFinish()) << "only line 1 finishes the main line";
  guide->saveGuideStepState(1, 2, true);
  EXPECT_TRUE(guide->isMainlineGuideFinish());
}

TEST_F(GuideRootLayerTest, ThePackageGuideNeedsALoginAndReplacesTheGuideLayer) {
  GuideRootLayer& root = guides();
  // A bare node stands in as the current guide layer, so the refused check can be seen to leave it
  // and the accepted one to replace it.
  auto kept = laidOutButton(10, 10, pf::Vec2());
  root.setGuideLayer(kept);
  PackageGuideParams params;
  int taps = 0;
  params.callback = [&](pf::Node&, VKButton&) { ++taps; };
  params.packageConfig = {{"id", 9}, {"title", "五天礼包"}};
  params.info = {{"endTimestamp", 4102444800}};
  params.guideConifg = {{"0", {{"guideText", "#packageName#还剩#endTimestamp#"}}}};
  EXPECT_FALSE(root.checkPackageStorage(params));
  EXPECT_EQ(root.getGuideLayer(), kept) << "logged out, the layer stays";
  logIn();
  // The stored entry's pid matches the id 9 of the package config, so the guide has an owned
  // package to refer to.
  gMgr().getPackageManager()->setStorageInfo(pf::Table::array({{{"pid", 9}, {"endTimestamp", 4102444800}}}));
  EXPECT_TRUE(root.checkPackageStorage(params));
  auto* layer = dynamic_cast<PackageGuideLayer*>(root.getGuideLayer().get());
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(root.getExecuteingGuideId(), 0) << "the gift-pack guide is no tutorial step";
  const pf::Node& button = *layer->getPackageButton();
  // The point is given in the button's own space and converted, so the tap lands on the button
  // wherever the layer places it.
  const pf::Vec2 at = button.convertToWorldSpace(pf::Vec2(50, 50));
  testsupport::tapAt(at);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(root.getGuideLayer(), nullptr);
}

TEST_F(GuideRootLayerTest, StepOneOverTheHome) {
  logIn();
  // The chain waits for the migration and sign answers first.
  gMgr().getCustomizedManager()->setDidGetQianyi(true);
  gMgr().getSignManager()->setIsDidGetSignInfo(true);
  enter("HomeScene");
  settle();
  step(2.1f);  // the menu's fly-in is over; the start-up chain has run
  auto& home = dynamic_cast<HomeController&>(*runningScene().getController());
  GuideRootLayer& root = *home.getGuideRootLayer();
  ASSERT_NE(root.getGuideLayer(), nullptr) << "the chain started the home step";
  EXPECT_EQ(root.getExecuteingGuideId(), 1);
  EXPECT_FALSE(home.getIsGuide());
  testsupport::screenshot("guide_step1_home");

  // A hall tapped through the lit area finishes the home step.
  const pf::Rect hole = shown(root).getHole();
  // 40 units inside the hole's left edge, at the height of the first hall button. The assertion
  // after it makes sure the mask lets this point through; otherwise a wrong layout would look like
  // a step that does not finish.
  const pf::Vec2 at(hole.origin.x + 40, home.getHomeMenu()->getMjButton(0)->getPositionY());
  ASSERT_TRUE(hole.containsPoint(at));
  testsupport::tapAt(at);
  int finished = 0;
  for (const auto& event : statistics_->getAllEvent()) finished += event.id == kLEGuideFinished;
  EXPECT_EQ(finished, 1);
  // The finished step keeps its layer but closes the hole, so a second tap cannot reach the menu
  // while the next screen is on its way.
  EXPECT_TRUE(shown(root).getIsBlock()) << "the layer holds every touch until the next screen";
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

TEST_F(GuideRootLayerTest, TheMaskSwallowsWhenBlockedInTheSecondRectangleAndOutsideTheHole) {
  // The hole covers x 100 to 300 and y 100 to 200. The point (160, 130) used below lies in it and
  // also in the second rectangle, which wins and swallows the touch.
  GuideLayer withSecond(GuideLayer::Params{pf::Vec2(100, 100), pf::Size(200, 100), pf::Vec2(150, 120), pf::Size(50, 30)});
  GuideLayer plain(GuideLayer::Params{pf::Vec2(100, 100), pf::Size(200, 100), std::nullopt, std::nullopt});
  // Without a hole the whole mask is shade.
  GuideLayer dark(GuideLayer::Params{});
  struct Case {
    // Held by reference, so the masks must outlive the table, and the rows test the very objects
    // built above.
    const GuideLayer& layer;
    pf::Vec2 at;
    bool swallowed;
  };
  // A true result means the mask keeps the touch. The hole's edges belong to it: (100, 100) and
  // (300, 200) pass, while one unit further out, at 99, 301 or 201, the touch is held.
  const Case cases[] = {
      {plain, {200, 150}, false},  {plain, {100, 100}, false}, {plain, {300, 200}, false},
      {plain, {99, 150}, true},    {plain, {301, 150}, true},  {plain, {200, 201}, true},
      {withSecond, {160, 130}, true}, {withSecond, {250, 180}, false},
      {dark, {200, 150}, true},    {dark, {0, 0}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.layer.onTouchBegan(c.at), c.swallowed) << c.at.x << "," << c.at.y;
  plain.setIsBlock(true);
  EXPECT_TRUE(plain.onTouchBegan(pf::Vec2(200, 150))) << "blocked, the hole holds it too";
}

TEST_F(GuideRootLayerTest, TheBubbleLiftsTextAndLinkWithoutATitleAndTakesTheFontRow) {
  logIn();
  // Row 1 has a title and row 2 has none, so the pair shows both layouts. Without a title the text
  // rises from -10 to 35 and the link's offset from -52 to -32.
  GuideNode titled(1);
  GuideNode untitled(2);
  ASSERT_NE(titled.getTitleLabel(), nullptr);
  EXPECT_EQ(titled.getTitleLabel()->getString(), "欢迎您的到来！");
  EXPECT_FLOAT_EQ(titled.getTitleLabel()->getFontSize(), 32);
  EXPECT_EQ(titled.getTitleLabel()->getTextColor(), (pf::Color4B{0xc7, 0x61, 0x02, 255}));
  EXPECT_EQ(titled.getTitleLabel()->getPosition(), pf::Vec2(80, 260 / 2.0f - 40));
  EXPECT_EQ(untitled.getTitleLabel(), nullptr);
  EXPECT_FLOAT_EQ(untitled.getContentLabel()->getFontSize(), 24);
  EXPECT_EQ(untitled.getContentLabel()->getTextColor(), (pf::Color4B{0x71, 0x38, 0x15, 255}));
  EXPECT_EQ(untitled.getContentLabel()->getString(), "  点击【快速开始】\n  即可马上开始打牌");
  EXPECT_EQ(titled.getContentLabel()->getPosition(), pf::Vec2(60, -10));
  EXPECT_EQ(untitled.getContentLabel()->getPosition(), pf::Vec2(60, 35));
  // The link hangs below the text at a distance that includes half the text's height. Adding that
  // half back leaves a fixed offset, which does not change with the font's measured line height.
  const auto linkY = [](const GuideNode& node) {
    return node.getSkipNode()->getPositionY() + node.getContentLabel()->getContentSize().height / 2;
  };
  EXPECT_FLOAT_EQ(linkY(titled), -52);
  EXPECT_FLOAT_EQ(linkY(untitled), -32);
  EXPECT_EQ(titled.getSkipNode()->getPositionX(), 48);
  EXPECT_TRUE(titled.getSkipNode()->isVisible()) << "no countdown: the link at once";
  EXPECT_EQ(titled.getFrameSize(), pf::Size(524, 260));
  EXPECT_EQ(untitled.getFrameSize(), pf::Size(446, 226));
}

TEST_F(GuideRootLayerTest, ACountdownRowShowsFiveSecondsThenTheLink) {
  logIn();
  GuideRootLayer& root = guides();
  root.executeGuideStep(2, {VKButton::createWithNode(pf::Size(250, 82), std::make_shared<pf::Node>()), {}});
  GuideNode& node = bubble(root);
  ASSERT_NE(node.getCountDownLabel(), nullptr);
  EXPECT_EQ(node.getCountDownLabel()->getString(), "5秒");
  EXPECT_FALSE(node.getSkipNode()->isVisible());
  const auto run = [](float seconds) {
    // Runs the time in frames of 0.05 s, 20 to a second. Rounding matters because a product just
    // under a whole number, as 3.9 * 20 may give, would lose a frame when cut to an integer.
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 20)); ++frame) step(0.05f);
  };
  run(1.0f);
  EXPECT_EQ(node.getCountDownLabel()->getString(), "4秒");
  // 1.0 + 3.9 = 4.9 s, just before the end of the countdown; the next 0.2 s takes it to 5.1 s.
  run(3.9f);
  EXPECT_FALSE(node.getSkipNode()->isVisible());
  run(0.2f);
  EXPECT_TRUE(node.getSkipNode()->isVisible());
  EXPECT_FALSE(node.getCountDownLabel()->isVisible());
  // The link ends the mainline for good.
  const pf::Vec2 at = node.getSkipNode()->convertToWorldSpace(
      pf::Vec2(node.getSkipNode()->getContentSize().width / 2, node.getSkipNode()->getContentSize().height / 2));
  // Goes through touch dispatch, unlike the direct skip() call in the other test, so it also shows
  // that the mask does not hold touches on the link.
  testsupport::tapAt(at);
  EXPECT_EQ(root.getGuideLayer(), nullptr);
  EXPECT_TRUE(gMgr().getGuideManager()->isMainlineGuideFinish());
}

}  // namespace
}  // namespace mj
