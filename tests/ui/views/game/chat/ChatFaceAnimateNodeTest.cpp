/*
 * Plays two-frame faces and steps the clock to observe frame times, callbacks, mirroring and
 * clearing. The node plays one face at a time, either as a one-shot or as a loop, and a new play
 * replaces the running one. Frame timing belongs to the cached animation, not to the play.
 */
#include "ui/views/game/chat/ChatFaceAnimateNode.h"

#include <gtest/gtest.h>

#include "platform/engine/Animation.h"
#include "ui/uikit/KitFixture.h"

namespace mj {
namespace {

using ChatFaceAnimateNodeTest = testsupport::KitFixture;

// Animations stay cached for the run, so each case plays faces of names of its own.
TEST_F(ChatFaceAnimateNodeTest, AFacesFrameTimeIsThatOfThePlayThatFirstBuiltIt) {
  struct Case {
    const char* anim;
    bool firstLooping;
    float frameTime;
  };
  const Case cases[] = {{"face_built_once", false, 0.2f}, {"face_built_looping", true, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.anim);
    auto face = ChatFaceAnimateNode::create();
    scene_->addChild(face);
    // Plays the same name the other way second: the delay stays 0.2 s if the one-shot came first
    // and 0.5 s if the loop did.
    for (const bool looping : {c.firstLooping, !c.firstLooping}) {
      if (looping) face->playRepeatForeverAnim(c.anim, 1, 2, false);
      else face->playAnim(c.anim, 1, 2);
      auto animation = pf::AnimationCache::getInstance().getAnimation(c.anim);
      ASSERT_TRUE(animation);
      EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), c.frameTime);
      EXPECT_EQ(animation->getFrames().size(), 2u);
    }
  }
}

TEST_F(ChatFaceAnimateNodeTest, AOneShotPlayEndsAfterFiveRoundsAndAReplacedOneNeverCallsBack) {
  auto face = ChatFaceAnimateNode::create();
  scene_->addChild(face);
  int firstCalls = 0, secondCalls = 0;
  face->playAnim("face_replaced", 1, 2, [&](ChatFaceAnimateNode&) { ++firstCalls; });
  step(1.0f);
  face->playAnim("face_replaced", 1, 2, [&](ChatFaceAnimateNode&) { ++secondCalls; });
  // Now 2.9 s in: the replaced play would have called back at 2 s, while its successor, begun at 1
  // s, is due at 3 s.
  step(1.9f);
  EXPECT_EQ(secondCalls, 0) << "five rounds of two 0.2 s frames last 2 s";
  step(0.2f);
  EXPECT_EQ(firstCalls, 0);
  EXPECT_EQ(secondCalls, 1);

  // Without a callback the node clears itself.
  face->playAnim("face_replaced", 1, 2);
  EXPECT_TRUE(face->isVisible());
  step(2.1f);
  EXPECT_FALSE(face->isVisible());
}

TEST_F(ChatFaceAnimateNodeTest, ALoopingPlayMirrorsOnRequestRunsOnAndClears) {
  auto face = ChatFaceAnimateNode::create();
  scene_->addChild(face);
  face->playRepeatForeverAnim("face_looping", 1, 2, true);
  EXPECT_TRUE(face->getSprite()->isFlippedX());
  // This face was built by a loop, so a round lasts 1 s and 30 s goes far past the five rounds of
  // a one-shot.
  step(30);
  EXPECT_TRUE(face->isVisible());
  EXPECT_TRUE(face->isLooping());
  // Nothing is cleared between the plays, so the new one itself has to undo the mirroring and the
  // looping state.
  face->playAnim("face_looping", 1, 2);
  EXPECT_FALSE(face->getSprite()->isFlippedX()) << "a one-shot play is never mirrored";
  EXPECT_FALSE(face->isLooping());
  face->playRepeatForeverAnim("face_looping", 1, 2, false);
  EXPECT_FALSE(face->getSprite()->isFlippedX());
  face->clear();
  EXPECT_FALSE(face->isVisible());
  EXPECT_FALSE(face->isLooping());
  EXPECT_EQ(face->getSprite()->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace mj
