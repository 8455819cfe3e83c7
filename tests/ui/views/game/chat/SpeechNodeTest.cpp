// The push-to-talk button's touch phases: where a press is taken, how far a finger may stray, and
// what a lift off the button reports.
#include "ui/views/game/chat/SpeechNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "support/Placeholders.h"
#include "ui/uikit/KitFixture.h"

namespace testsupport {
namespace {

// Holds one armed button whose listener appends each reported phase to heard. The list keeps
// growing, so a case with several presses has to empty it before each one.
class SpeechNodeTest : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    button = mj::SpeechNode::create();
    button->addTouchListener();
    button->setPosition(400, 300);
    scene_->addChild(button);
    button->setClickedListener([this](mj::SpeechNode&, const std::string& phase) { heard.push_back(phase); });
  }
  // Converted through the button's own transform, so the offsets used by the cases hold wherever
  // its anchor lies.
  pf::Vec2 centre() const { return button->convertToWorldSpace(pf::Vec2(mj::SpeechNode::kSize / 2, mj::SpeechNode::kSize / 2)); }

  mj::SpeechNodePtr button;
  std::vector<std::string> heard;
};

// The touch handling is armed by whoever places the button; a button not armed reports nothing.
TEST_F(SpeechNodeTest, OnlyAnArmedButtonTakesTouches) {
  auto idle = mj::SpeechNode::create();
  idle->setPosition(200, 300);
  scene_->addChild(idle);
  std::vector<std::string> idleHeard;
  idle->setClickedListener([&](mj::SpeechNode&, const std::string& phase) { idleHeard.push_back(phase); });
  // Worked out from the idle button itself, which stands 200 points to the left of the fixture's
  // armed one, so the two are pressed apart.
  const pf::Vec2 at = idle->convertToWorldSpace(pf::Vec2(mj::SpeechNode::kSize / 2, mj::SpeechNode::kSize / 2));
  auto& touches = pf::Director::getInstance().getEventDispatcher();
  touches.dispatchTouch(pf::TouchPhase::Began, 0, at);
  touches.dispatchTouch(pf::TouchPhase::Ended, 0, at);
  EXPECT_TRUE(idleHeard.empty());
  idle->addTouchListener();
  idle->addTouchListener();
  touches.dispatchTouch(pf::TouchPhase::Began, 0, at);
  touches.dispatchTouch(pf::TouchPhase::Ended, 0, at);
  EXPECT_EQ(idleHeard, (std::vector<std::string>{mj::SpeechNode::kTouchBegan, mj::SpeechNode::kTouchEnded}))
      << "armed twice, heard once";
}

TEST_F(SpeechNodeTest, APressIsAbandonedBeyondFortyPointsOrWhenLiftedOffTheButton) {
  const std::string began = mj::SpeechNode::kTouchBegan;
  const std::string ended = mj::SpeechNode::kTouchEnded;
  const std::string canceled = mj::SpeechNode::kTouchCanceled;
  struct Case {
    const char* what;
    // A disabled button still reports its press and lift; what it drops is the cancel by distance,
    // so a slide of 120 points that returns to the centre ends normally.
    bool enabled;
    pf::Vec2 begin;  // from the centre
    pf::Vec2 move;   // from the centre
    pf::Vec2 lift;   // from the centre
    std::vector<std::string> phases;
  };
  // Move and lift are judged separately. At 41 points the move itself reports the cancel and the
  // lift adds nothing; at 36 the move passes, but the lift is off the button and reports the
  // cancel instead of the end. The 40 point row returns to the centre before lifting, because a
  // lift out there would be off the button too.
  const Case cases[] = {
      {"lifted on the button", true, {}, {5, 0}, {5, 0}, {began, ended}},
      {"exactly 40 points keeps the touch", true, {}, {40, 0}, {0, 0}, {began, ended}},
      {"41 points cancels and the lift is quiet", true, {}, {0, 41}, {0, 41}, {began, canceled}},
      {"lifted off the button within 40 points", true, {}, {0, 36}, {0, 36}, {began, canceled}},
      {"disabled: sliding far does not cancel", false, {}, {0, 120}, {0, 0}, {began, ended}},
      {"begun beside the button: not taken", true, {0, 60}, {0, 0}, {0, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    heard.clear();
    button->setEnabled(c.enabled);
    touch(pf::TouchPhase::Began, centre() + c.begin);
    // For the press begun 60 points off nothing has been heard yet, so the larger scale is
    // expected just of presses the button took.
    if (!heard.empty()) {
      EXPECT_FLOAT_EQ(button->getBackground()->getScale(), 1.2f) << "grows while held";
    }
    touch(pf::TouchPhase::Moved, centre() + c.move);
    touch(pf::TouchPhase::Ended, centre() + c.lift);
    EXPECT_EQ(heard, c.phases);
    // Holds for ended, canceled and untaken presses alike, so no row hands a swollen bubble to the
    // next.
    EXPECT_FLOAT_EQ(button->getBackground()->getScale(), 1.0f);
  }
}

TEST_F(SpeechNodeTest, ShowsTheMutedMicrophoneOnItsBubbleAndDrawsNoStandIn) {
  EXPECT_STREQ(button->getMicroImage(), "icon_micro_ok.png");
  // The same state is sent twice because a repeat must keep the muted picture; a reset that
  // toggled would be back at the open microphone.
  button->resetData(pf::Table{{"isSilence", true}});
  button->resetData(pf::Table{{"isSilence", true}});
  EXPECT_STREQ(button->getMicroImage(), "icon_micro_no.png");
  EXPECT_TRUE(button->getSilenceSprite()->isVisible());
  EXPECT_FALSE(button->getMicSprite()->isVisible());
  button->resetData(pf::Table{{"isSilence", false}});
  EXPECT_STREQ(button->getMicroImage(), "icon_micro_ok.png");
  EXPECT_TRUE(button->getMicSprite()->isVisible());
  EXPECT_EQ(button->getMicSprite()->getParent(), button->getBackground().get()) << "the microphone stands on the bubble";
  EXPECT_TRUE(drawnPlaceholders(*button).empty());
}

}  // namespace
}  // namespace testsupport
