/*
 * Checks the builders that turn parameter records into actions and ready-made effect nodes. A
 * record can be filled from a table or by hand; the action builders read its effect node, and the
 * file builders first store a new sprite there. The tests put the node on the running scene, run
 * the action where the builder returned one, and step the main loop by exact times. What they
 * compare is the state at chosen moments: positions, scales, opacities, child order and, for bad
 * arguments, the log.
 */
#include "ui/uikit/GameEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "KitFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/engine/ActionInstant.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ParticleSystem.h"

namespace mj {
namespace {

using Params = GameEffect::ActionParams;

class GameEffectTest : public testsupport::KitFixture {
 protected:
  // Frames of exactly `dt` seconds, so effect times land on frame ends.
  static void frames(int count, float dt) {
    for (int i = 0; i < count; ++i) pf::Director::getInstance().mainLoopStep(dt);
  }
  // Effects make no progress until their node is in the running scene. Returning the node lets a
  // builder's result be wrapped in this call.
  pf::NodePtr onScreen(const pf::NodePtr& node) {
    scene_->addChild(node);
    return node;
  }
};

TEST_F(GameEffectTest, TheRecordReadFromATableCountsMissingCoordinatesAsZeroAndOnlyTrueAsForever) {
  // Each position gives one coordinate only, so the other must come out as 0. The scale and
  // opacities are absent from the table and show the defaults: scale 1, opacity from 0 to 255.
  const Params p = Params::fromTable({{"startPos", {{"x", 5}}}, {"endPos", {{"y", 7}}}, {"actionTime", 2}});
  EXPECT_EQ(p.startPos, pf::Vec2(5, 0));
  EXPECT_EQ(p.endPos, pf::Vec2(0, 7));
  EXPECT_FLOAT_EQ(p.actionTime, 2);
  EXPECT_FLOAT_EQ(p.startScale, 1);
  EXPECT_FLOAT_EQ(p.startOpacity, 0);
  EXPECT_FLOAT_EQ(p.endOpacity, 255);
  // A number, a string and a missing value must not count as true; just the boolean does.
  for (const pf::Table& value : {pf::Table(1), pf::Table("true"), pf::Table(false), pf::Table()}) {
    SCOPED_TRACE(value.dump());
    EXPECT_FALSE(Params::fromTable({{"isForever", value}}).isForever);
  }
  EXPECT_TRUE(Params::fromTable({{"isForever", true}}).isForever);
}

TEST_F(GameEffectTest, WithoutATimeTheMainStepJumpsToTheEndAndTheFadeInOutEndsTransparent) {
  struct Case {
    const char* name;
    std::function<pf::ActionPtr(const Params*)> build;
    int endOpacity;
  };
  // Both builders get the same end opacity of 200. The fade in and out uses it as its peak and
  // finishes at 0, while the fade to stops on it.
  const std::vector<Case> cases = {
      {"fade in and out", GameEffect::getMoveToScaleToFadeInOutActionWithNode, 0},
      {"fade to", GameEffect::getMoveToScaleToFadeToActionWithNode, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // There is no actionTime here, so the whole move must be over within a single frame. The
    // string "true" must not make it repeat, or an action would still be running at the end.
    Params p = Params::fromTable({{"startPos", {{"x", 5}}}, {"endPos", {{"x", 30}, {"y", 40}}},
                                  {"endScale", 2}, {"endOpacity", 200}, {"isForever", "true"}});
    p.effectNode = onScreen(pf::Node::create());
    p.effectNode->runAction(c.build(&p));
    frames(1, 1.0f / 60);
    EXPECT_EQ(p.effectNode->getPosition(), pf::Vec2(30, 40));
    EXPECT_FLOAT_EQ(p.effectNode->getScale(), 2);
    EXPECT_EQ(p.effectNode->getOpacity(), c.endOpacity);
    EXPECT_EQ(p.effectNode->getNumberOfRunningActions(), 0u) << "a forever flag other than true runs once";
  }
}

TEST_F(GameEffectTest, TheFadeInOutPeaksAtHalfTimeAndAForeverRunShowsTheEndActionTheStartState) {
  Params p = Params::fromTable({{"actionTime", 1}, {"startPos", {{"x", 10}, {"y", 20}}},
                                {"endPos", {{"x", 50}, {"y", 20}}}, {"startOpacity", 30}, {"endOpacity", 180},
                                {"startScale", 0.5}, {"isForever", true}});
  p.effectNode = onScreen(pf::Node::create());
  std::vector<std::tuple<pf::Vec2, int, float>> seen;
  // The end action notes what the node looks like when it is called. It reads p by reference, so p
  // must stay alive for as long as frames are run.
  p.endAction = pf::CallFunc::create([&] {
    seen.emplace_back(p.effectNode->getPosition(), p.effectNode->getOpacity(), p.effectNode->getScale());
  });
  bool before = false;
  p.beforeAction = pf::CallFunc::create([&] { before = true; });
  p.effectNode->runAction(GameEffect::getMoveToScaleToFadeInOutActionWithNode(&p));
  // A frame of zero seconds runs the steps that take no time, the before action and the reset to
  // the start state, without moving the node on. A new node that was not reset would not show
  // opacity 30.
  frames(1, 0);
  EXPECT_TRUE(before);
  EXPECT_EQ(p.effectNode->getOpacity(), 30) << "the reset step comes first";
  // Four frames of 0.125 s make 0.5 s, half of the action time. Opacity is at its peak of 180, and
  // x is midway between 10 and 50, at 30.
  frames(4, 0.125f);
  EXPECT_EQ(p.effectNode->getOpacity(), 180);
  EXPECT_FLOAT_EQ(p.effectNode->getPositionX(), 30);
  frames(4, 0.125f);
  ASSERT_EQ(seen.size(), 1u);
  // In a forever run the reset comes before the end action, so it sees the start position, opacity
  // and scale and not the end ones.
  EXPECT_EQ(std::get<0>(seen[0]), pf::Vec2(10, 20));
  EXPECT_EQ(std::get<1>(seen[0]), 30);
  EXPECT_FLOAT_EQ(std::get<2>(seen[0]), 0.5f);
  // Eight more frames are one full second, which is exactly one more round.
  frames(8, 0.125f);
  EXPECT_EQ(seen.size(), 2u) << "and again, without end";
}

TEST_F(GameEffectTest, TheFileBuildersStoreTheirNewSpriteWithoutAParent) {
  // The builder returns just the action. Its sprite comes back through the record, and the caller
  // has to give it a parent and run the action on it.
  for (auto* build : {GameEffect::getMoveToScaleToFadeInOutActionWithFile,
                      GameEffect::getMoveToScaleToFadeToActionWithFile}) {
    Params p;
    p.fileName = "image/home/home_btn_yuan.png";
    ASSERT_NE(build(&p), nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<pf::Sprite>(p.effectNode), nullptr);
    EXPECT_EQ(p.effectNode->getParent(), nullptr);
  }
}

TEST_F(GameEffectTest, ABadArgumentIsLoggedAndGivesNothing) {
  struct Case {
    // The calls return nodes, actions or nothing, so each is wrapped to answer only whether a
    // result came back.
    std::function<bool()> call;  // whether something was returned
    std::string line;
  };
  Params noNode;
  Params noFile;
  GameEffect::ClipParams noFloor;
  GameEffect::FlashParams noFlash;
  GameEffect::FlashParams oneFlash;
  // With the first flash node set, the check gets past it and reports the second one.
  oneFlash.flashOneNode = pf::Node::create();
  const std::string prefix = "GameEffect.";
  const std::vector<Case> cases = {
      {[] { return GameEffect::getClipEffectWithFile(nullptr) != nullptr; },
       "getClipEffectWithFile() - invalid params "},
      {[] { return GameEffect::getClipEffectWithFile({{"floorFile", 3}}) != nullptr; },
       "getClipEffectWithFile() - invalid params.floorFile "},
      {[] { return GameEffect::getClipEffectWithNode(nullptr) != nullptr; }, "getClipEffectWithNode() - invalid params "},
      {[&] { return GameEffect::getClipEffectWithNode(&noFloor) != nullptr; },
       "getClipEffectWithNode() - invalid params.floorNode "},
      {[] { return GameEffect::getMoveToScaleToFadeInOutActionWithFile(nullptr) != nullptr; },
       "getMoveToScaleToFadeInOutActionWithFile() - invalid params "},
      {[&] { return GameEffect::getMoveToScaleToFadeToActionWithFile(&noFile) != nullptr; },
       "getMoveToScaleToFadeToActionWithFile() - invalid params.fileName "},
      {[&] { return GameEffect::getMoveToScaleToFadeInOutActionWithNode(&noNode) != nullptr; },
       "getMoveToScaleToFadeInOutActionWithNode() - invalid params.effectNode "},
      {[] { return GameEffect::getMoveToScaleToFadeToActionWithNode(nullptr) != nullptr; },
       "getMoveToScaleToFadeToActionWithNode() - invalid params "},
      {[] { return GameEffect::getButtonClipScaleEffect(nullptr) != nullptr; },
       "getButtonClipScaleEffect() - invalid buttonSprite "},
      {[] { return GameEffect::getButtonClipMoveEffect(nullptr) != nullptr; },
       "getButtonClipMoveEffect() - invalid buttonSprite "},
      {[] { return GameEffect::getButtonFlashEffect(nullptr) != nullptr; }, "getButtonFlashEffect() - invalid params "},
      {[&] { return GameEffect::getButtonFlashEffect(&noFlash) != nullptr; },
       "getButtonFlashEffect() - invalid params.flashOneNode "},
      {[&] { return GameEffect::getButtonFlashEffect(&oneFlash) != nullptr; },
       "getButtonFlashEffect() - invalid params.flashTwoNode "},
      {[] { return GameEffect::getButtonFlashEffectOfMode(0) != nullptr; },
       "getButtonFlashEffectOfMode() - invalid modeValue "},
      {[] { return GameEffect::getButtonFlashEffectOfMode(4) != nullptr; },
       "getButtonFlashEffectOfMode() - invalid modeValue "},
      {[] {
         // This call returns nothing, so the wrapper answers false and the row rests on the log
         // line alone.
         GameEffect::setNodePositionOpacityScale__(nullptr, pf::Vec2(1, 1));
         return false;
       },
       "setNodePositionOpacityScale__() - invalid effectNode "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A new capture for each row keeps earlier lines out. The comparison covers the whole list, so
    // a second message or a different ending, such as a lost trailing space, fails too.
    testsupport::LogCapture log;
    EXPECT_FALSE(c.call());
    EXPECT_EQ(log.lines, std::vector<std::string>{prefix + c.line});
  }
}

TEST_F(GameEffectTest, AClipRecordWithoutAStencilShowsTheFloorUnclipped) {
  GameEffect::ClipParams plain;
  plain.floorNode = pf::Node::create();
  pf::NodePtr unclipped = GameEffect::getClipEffectWithNode(&plain);
  ASSERT_EQ(unclipped->getChildrenCount(), 1u);
  EXPECT_EQ(unclipped->getChildren()[0], plain.floorNode);

  // The copy gets a floor node of its own, because the one in plain already has a parent: the
  // container built above.
  GameEffect::ClipParams clipped = plain;
  clipped.floorNode = pf::Node::create();
  clipped.clipNode = pf::Node::create();
  clipped.isInverted = true;
  pf::NodePtr container = GameEffect::getClipEffectWithNode(&clipped);
  ASSERT_EQ(container->getChildrenCount(), 1u);
  auto clipping = std::dynamic_pointer_cast<pf::ClippingNode>(container->getChildren()[0]);
  ASSERT_NE(clipping, nullptr);
  EXPECT_TRUE(clipping->isInverted());
  EXPECT_EQ(clipping->getChildren()[0], clipped.floorNode);
  EXPECT_EQ(clipped.clipNode->getParent(), clipping->getStencil().get()) << "the stencil holds the clip node";

  // From files: a clip file that is no string is left out.
  pf::NodePtr fromFiles = GameEffect::getClipEffectWithFile({{"floorFile", "a.png"}, {"clipFile", 7}});
  ASSERT_EQ(fromFiles->getChildrenCount(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<pf::ClippingNode>(fromFiles->getChildren()[0]), nullptr);
}

// The highest opacity each child of `holder` reaches over `seconds`, sampled every 1/8 s.
std::vector<int> peaks(const pf::NodePtr& holder, float seconds) {
  // The children are counted once and then read by index, so none may leave the holder while this
  // runs. A peak is seen only if it falls on a sample, a multiple of 0.125 s after the start.
  std::vector<int> top(holder->getChildrenCount(), 0);
  for (float t = 0; t < seconds; t += 0.125f) {
    pf::Director::getInstance().mainLoopStep(0.125f);
    for (std::size_t i = 0; i < top.size(); ++i)
      top[i] = std::max<int>(top[i], holder->getChildren()[i]->getOpacity());
  }
  return top;
}

TEST_F(GameEffectTest, ClippedButtonEffectsAreSizedToTheSpriteAndPeakAtTheirShareOfTheOpacity) {
  struct Case {
    const char* name;
    std::function<pf::NodePtr(const pf::NodePtr&)> build;
    std::vector<int> peaks;  // children in order
  };
  // Fractions are cut off, not rounded: 255 × 0.5 = 127.5 gives 127, and 255 / 6 = 42.5 gives 42.
  const std::vector<Case> cases = {
      // Flames: 20 × 0.6 and 20 × 0.5.
      {"move", [](const pf::NodePtr& s) { return GameEffect::getButtonClipMoveEffect(s); }, {12, 10}},
      // Ring 255 × 0.5, the two light sheets 255 / 6.
      {"scale", [](const pf::NodePtr& s) { return GameEffect::getButtonClipScaleEffect(s); }, {127, 42, 42}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto button = pf::Sprite::create("image/home/btn_play.png");
    // Scaling one axis alone shows that the effect is sized by the scaled sprite, each axis for
    // itself: double the width, the same height.
    button->setScaleX(2);
    pf::NodePtr effect = onScreen(c.build(button));
    auto clipping = std::dynamic_pointer_cast<pf::ClippingNode>(effect->getChildren().at(0));
    ASSERT_NE(clipping, nullptr);
    EXPECT_FALSE(clipping->isInverted());
    EXPECT_EQ(button->getParent(), clipping->getStencil().get());
    // Inside the clipping node one holder has the sprite's size, and its children are the moving
    // parts whose peaks are listed above.
    pf::NodePtr sized = clipping->getChildren().at(0);
    EXPECT_FLOAT_EQ(sized->getContentSize().width, button->getContentSize().width * 2);
    EXPECT_FLOAT_EQ(sized->getContentSize().height, button->getContentSize().height);
    EXPECT_EQ(sized->getAnchorPoint(), pf::Vec2(0.5f, 0.5f));
    EXPECT_EQ(peaks(sized, 3), c.peaks);
  }
}

TEST_F(GameEffectTest, TheFlashHoldsItsPartsInOrderAndTheRightArrowIsTurnedHalfRound) {
  GameEffect::FlashParams p;
  p.flashOneNode = pf::Node::create();
  p.flashTwoNode = pf::Node::create();
  p.dirFile = "#home_btn_jiantou_1.png";
  // No such file exists, so the flash must come out whole apart from its particles: the arrows
  // first, then the two flash nodes.
  p.particleFile = "particle/no_such_burst.plist";
  pf::NodePtr flash = onScreen(GameEffect::getButtonFlashEffect(&p));
  ASSERT_EQ(flash->getChildrenCount(), 3u) << "an unloadable particle file leaves the particles out";
  EXPECT_EQ(flash->getChildren()[1], p.flashOneNode);
  EXPECT_EQ(flash->getChildren()[2], p.flashTwoNode);
  const pf::NodePtr arrows = flash->getChildren()[0];
  ASSERT_EQ(arrows->getChildrenCount(), 2u);
  // The zero-length frame puts every part into its start state. The right arrow reuses the left
  // one's picture, and a scale of -1 flips both axes, which equals half a turn.
  frames(1, 0);
  EXPECT_EQ(p.flashOneNode->getPosition(), pf::Vec2(0, -15));
  EXPECT_FLOAT_EQ(p.flashOneNode->getScale(), 1.5f);
  EXPECT_EQ(arrows->getChildren()[1]->getPosition(), pf::Vec2(100, 15));
  EXPECT_FLOAT_EQ(arrows->getChildren()[1]->getScale(), -1);
  // After 2 × 0.125 = 0.25 s the arrows have finished: the right one went from x = 100 to 220 and
  // has faded out.
  frames(2, 0.125f);  // the arrows' half of 0.5 s
  EXPECT_EQ(arrows->getChildren()[0]->getPosition(), pf::Vec2(-220, 15));
  EXPECT_EQ(arrows->getChildren()[1]->getPosition(), pf::Vec2(220, 15));
  EXPECT_EQ(arrows->getChildren()[1]->getOpacity(), 0);
  // At 0.75 s in all, both flash nodes have faded out as well.
  frames(4, 0.125f);
  EXPECT_EQ(p.flashOneNode->getOpacity(), 0);
  EXPECT_EQ(p.flashTwoNode->getOpacity(), 0);
  EXPECT_FLOAT_EQ(p.flashTwoNode->getScale(), 1.5f);
}

TEST_F(GameEffectTest, AModeFlashRemovesItselfHalfASecondAfterReachingTheScreen) {
  struct Case {
    int mode;
    std::size_t parts;  // besides particles
  };
  // Modes 1 and 3 have the arrow holder and two flash nodes, mode 2 the flash nodes alone.
  for (const Case& c : {Case{1, 3}, Case{3, 3}, Case{2, 2}}) {
    SCOPED_TRACE(c.mode);
    pf::NodePtr flash = GameEffect::getButtonFlashEffectOfMode(c.mode);
    ASSERT_NE(flash, nullptr);
    std::size_t parts = 0;
    // Particles are skipped because a particle file that cannot be loaded leaves them out, which
    // would change the count.
    for (const auto& child : flash->getChildren())
      if (!std::dynamic_pointer_cast<pf::ParticleSystem>(child)) ++parts;
    EXPECT_EQ(parts, c.parts) << "only the two-player and single modes have arrows";
    // This is a full second, twice the flash's lifetime, so a clock that ran before it reached the
    // screen would remove it too early below.
    frames(8, 0.125f);  // off screen nothing counts
    onScreen(flash);
    frames(3, 0.125f);
    EXPECT_EQ(flash->getParent(), scene_.get());
    // Three frames came to 0.375 s; the fourth reaches 0.5 s and takes the flash out. The test's
    // own pointer keeps the node alive for the last check.
    frames(1, 0.125f);
    EXPECT_EQ(flash->getParent(), nullptr);
  }
}

}  // namespace
}  // namespace mj
