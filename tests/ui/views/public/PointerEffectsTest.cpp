/*
 * Drives the pointing hand and the arrow effect with hand-stepped frames and reads back the
 * positions, images and sizes they reach. A test fills a Params, creates the effect, usually
 * attaches it to the fixture's scene through onScreen, advances time with frames and compares
 * positions with near. Expected places therefore follow from the number of frames times dt. Checks
 * that need no movement read the effect straight after creation. The writable path is pointed at a
 * temporary directory, and the manager registry is reset before and after each test.
 */
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "ui/uikit/KitFixture.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/views/public/ArrowHeadEffect.h"
#include "ui/views/public/HandEffect.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Scale9Sprite.h"
#include "support/TempDir.h"

namespace mj {
namespace {

class PointerEffectsTest : public testsupport::KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    pf::FileUtils::getInstance().setWritablePath(dir_.str());
    // The writable path is already the temporary directory at this point, so a manager made later
    // that uses it works there.
    resetManagerRegistry();
  }
  void TearDown() override {
    // Teardown mirrors SetUp: the registry is reset while the kit beneath it still stands.
    resetManagerRegistry();
    KitFixture::TearDown();
  }
  // Returns the pointer it was given, so a test can create and attach in one expression. Tests
  // that step frames attach their effect first, so that the main loop reaches its actions.
  template <class Effect>
  std::shared_ptr<Effect> onScreen(const std::shared_ptr<Effect>& effect) {
    scene_->addChild(effect);
    return effect;
  }
  // Frames of exactly `dt` seconds.
  static void frames(int count, float dt) {
    for (int i = 0; i < count; ++i) pf::Director::getInstance().mainLoopStep(dt);
  }
  // Positions come from float interpolation over several steps, so they are compared within a
  // thousandth of a unit instead of exactly.
  static void near(const pf::Vec2& actual, const pf::Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
  }

  // As a member it is destroyed after TearDown has run, so the directory object outlives the last
  // registry reset.
  testsupport::TempDir dir_;
};

TEST_F(PointerEffectsTest, AHandWithoutDirectionAlreadyPressesCentredOnItsPosition) {
  HandEffect::Params params;
  params.pos = pf::Vec2(30, 40);
  params.actionTime = 0.25f;
  auto hand = onScreen(HandEffect::create(params));
  ASSERT_NE(hand->getHand(), nullptr);
  EXPECT_EQ(hand->getHand()->getAnchorPoint(), pf::Vec2(0.5f, 0.5f));
  EXPECT_EQ(hand->getHand()->getLocalZOrder(), 10);
  EXPECT_EQ(hand->getGuangquan()->getPosition(), pf::Vec2(0, 0)) << "the ring stands at the origin";
  const pf::SpriteFramePtr first = hand->getHand()->getSpriteFrame();
  // 0.125 has an exact binary form, so two steps land on the 0.25 s action time without rounding.
  // Halfway there the first image must still show.
  frames(1, 0.125f);
  EXPECT_EQ(hand->getHand()->getSpriteFrame(), first);
  frames(1, 0.125f);
  near(hand->getHand()->getPosition(), pf::Vec2(30, 35));
  EXPECT_NE(hand->getHand()->getSpriteFrame()->getTexture(), first->getTexture()) << "the second image after t";
  // Two more steps complete the second quarter second: the hand rises the 5 units from 35 back to
  // 40 and the first image returns.
  frames(2, 0.125f);
  near(hand->getHand()->getPosition(), pf::Vec2(30, 40));
  EXPECT_EQ(hand->getHand()->getSpriteFrame()->getTexture(), first->getTexture());
}

TEST_F(PointerEffectsTest, TurningTheHandMirrorsItWhileTheHintKeepsItsPlaceAndTheRingFollows) {
  struct Case {
    HandEffect::Type type;
    pf::Vec2 leftDecor, rightDecor;
  };
  // The hint has the same place for both directions, while the ring's x changes sign with the
  // hand, from 47 to -47.
  const std::vector<Case> cases = {
      {HandEffect::Type::Bowen, pf::Vec2(15, -18), pf::Vec2(15, -18)},
      {HandEffect::Type::GuangQuan, pf::Vec2(47, -62), pf::Vec2(-47, -62)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    HandEffect::Params params;
    params.tutorialType = c.type;
    params.dir = HandEffect::Dir::Left;
    auto hand = onScreen(HandEffect::create(params));
    const pf::SpritePtr drawn = hand->getHand();
    const pf::NodePtr decor = c.type == HandEffect::Type::Bowen ? pf::NodePtr(hand->getBowen()) : hand->getGuangquan();
    EXPECT_FALSE(drawn->isFlippedX());
    EXPECT_EQ(drawn->getAnchorPoint(), pf::Vec2(0, 0));
    EXPECT_EQ(decor->getPosition(), c.leftDecor);

    // The missing x leaves the hand at 0 and only y becomes 9, hence the expected (0, 9) below.
    hand->setDir(HandEffect::Dir::Right)->setHeadPosition(std::nullopt, 9);
    EXPECT_EQ(hand->getHand(), drawn) << "the same hand";
    EXPECT_TRUE(drawn->isFlippedX());
    // Fetched again because turning makes a new ring; the pointer taken earlier would still name
    // the old one.
    const pf::NodePtr after = c.type == HandEffect::Type::Bowen ? pf::NodePtr(hand->getBowen()) : hand->getGuangquan();
    EXPECT_EQ(after->getPosition(), c.rightDecor);
    EXPECT_EQ(drawn->getPosition(), pf::Vec2(0, 9));
    // Decorations sit at z-order 5 and the hand at 10, so counting the fives shows whether an old
    // ring stayed behind as a child.
    std::size_t decorations = 0;
    for (const auto& child : hand->getChildren()) decorations += child->getLocalZOrder() == 5;
    EXPECT_EQ(decorations, 1u) << "a new ring replaces the old";
  }
}

TEST_F(PointerEffectsTest, TheHintNamesTheDiscardGestureTheSettingAsks) {
  gMgr().getUserDefaultManager();
  for (const auto& [single, text] : {std::pair{true, "单击出牌"}, std::pair{false, "双击出牌"}}) {
    // Stored before the hand is created, since the text is read right after creation with no
    // refresh in between.
    setValue(kClickDiscard, single);
    HandEffect::Params params;
    params.tutorialType = HandEffect::Type::Bowen;
    auto hand = HandEffect::create(params);
    EXPECT_EQ(hand->getBowen()->getString(), text);
    // The node's tint stays white; the hint's own colour is held in the text colour, so the two
    // are checked apart.
    EXPECT_EQ(hand->getBowen()->getColor(), pf::Color3B(255, 255, 255));
    EXPECT_EQ(hand->getBowen()->getTextColor(), pf::Color4B(65, 240, 208, 255));
  }
}

TEST_F(PointerEffectsTest, ADoubleTapHandStaysInStepWithItsImagesCycleAfterCycle) {
  HandEffect::Params params;
  params.handModel = HandEffect::HandModel::Two;
  auto hand = onScreen(HandEffect::create(params));
  frames(2, 0.1f);  // t / 10 = 0.2 s: first tap down
  near(hand->getHand()->getPosition(), pf::Vec2(0, -5));
  frames(8, 0.1f);  // two taps done by 0.8 s, then the pause
  near(hand->getHand()->getPosition(), pf::Vec2(0, 0));
  // With t at 2 s a cycle takes 20 frames. The 10 frames already run plus these 90 make 100, or 10
  // s, so a tap sequence even slightly longer or shorter than its cycle would have drifted by now.
  frames(100 - 10, 0.1f);  // five whole cycles
  frames(2, 0.1f);
  near(hand->getHand()->getPosition(), pf::Vec2(0, -5));  // the taps begin again with the images
  frames(2, 0.1f);
  near(hand->getHand()->getPosition(), pf::Vec2(0, 0));
}

TEST_F(PointerEffectsTest, TheArrowStandsOffTheTargetAndFirstMovesTowardsIt) {
  struct Case {
    ArrowHeadEffect::Dir dir;
    float rotation;
    pf::Vec2 place;
    pf::Vec2 afterFirstBob;
  };
  // The arrow stands 100 units off on the side opposite to its direction: pointing up it waits at
  // y -100, and its first bob brings it 10 units nearer, to -90.
  const std::vector<Case> cases = {
      {ArrowHeadEffect::Dir::Up, 90, {0, -100}, {0, -90}},
      {ArrowHeadEffect::Dir::Down, 270, {0, 100}, {0, 90}},
      {ArrowHeadEffect::Dir::Right, 180, {-100, 0}, {-90, 0}},
      {ArrowHeadEffect::Dir::Left, 0, {100, 0}, {90, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.dir));
    ArrowHeadEffect::Params params;
    params.dir = c.dir;
    auto arrow = onScreen(ArrowHeadEffect::create(params));
    EXPECT_FLOAT_EQ(arrow->getArrow()->getRotation(), c.rotation);
    EXPECT_EQ(arrow->getArrow()->getPosition(), c.place);
    frames(1, 0.25f);
    near(arrow->getArrow()->getPosition(), c.afterFirstBob);
    frames(1, 0.25f);
    near(arrow->getArrow()->getPosition(), c.place);
    arrow->setDir(std::nullopt);
    // A second action here would mean that the bob had been started again on top of the running
    // one.
    EXPECT_EQ(arrow->getArrow()->getNumberOfRunningActions(), 1u) << "no direction changes nothing";
  }
  ArrowHeadEffect::Params params;
  auto arrow = onScreen(ArrowHeadEffect::create(params));
  // The default direction places the arrow above the target, so a space of 50 gives (0, 50); the
  // missing move length does not disturb that.
  arrow->setDirSpace(50)->setDirMoveLen(std::nullopt);
  EXPECT_EQ(arrow->getArrow()->getPosition(), pf::Vec2(0, 50));
}

TEST_F(PointerEffectsTest, EachGlowReplacesTheLastAndScalesTheBaseSize) {
  struct Case {
    std::function<void(ArrowHeadEffect&)> set;
    pf::Size size;
  };
  // The factors apply to a base of 200 x 200: 1.5 and 0.5 give 300 x 100, and a missing x counts
  // as 1, so a y of 3 gives 200 x 600. The last case sets the size itself, without the base.
  const std::vector<Case> cases = {
      {[](ArrowHeadEffect& a) { a.setLightScale(2); }, {400, 400}},
      {[](ArrowHeadEffect& a) { a.setLightScale(1.5f, 0.5f); }, {300, 100}},
      {[](ArrowHeadEffect& a) { a.setLightScale(pf::Vec2(0.5f, 2)); }, {100, 400}},
      {[](ArrowHeadEffect& a) { a.setLightScale(std::nullopt, 3); }, {200, 600}},
      {[](ArrowHeadEffect& a) { a.setLightScaleOfSize(pf::Size(80, 60)); }, {80, 60}},
  };
  // One arrow serves all the cases on purpose, so a glow left over from the case before would
  // raise the child count above two.
  auto arrow = onScreen(ArrowHeadEffect::create());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.width);
    c.set(*arrow);
    EXPECT_EQ(arrow->getChildrenCount(), 2u) << "the arrow and one glow";
    const pf::NodePtr& light = arrow->getLight();
    ASSERT_EQ(light->getChildrenCount(), 2u);
    for (const auto& image : light->getChildren())
      EXPECT_EQ(std::static_pointer_cast<pf::Scale9Sprite>(image)->getPreferredSize(), c.size);
    EXPECT_EQ(light->getChildren()[1]->getOpacity(), 0) << "the second image starts transparent";
  }

  ArrowHeadEffect::Params plain;
  plain.lightModel = ArrowHeadEffect::LightModel::Null;
  auto bare = ArrowHeadEffect::create(plain);
  // Scaling must not bring a glow into being when the model asks for none.
  bare->setLightScale(2);
  EXPECT_EQ(bare->getLight(), nullptr);
  EXPECT_EQ(bare->getChildrenCount(), 1u) << "the arrow only";
}

}  // namespace
}  // namespace mj
