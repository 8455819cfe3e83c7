/*
 * Covers the red-envelope views: the savings pocket, the receipt dialog, the opening sequence and
 * the table button. The opening gets the most attention; it goes from Shown to Touchable, then
 * Opened by a touch or by the count-down, then Closing, and reports its end through a callback.
 * openEnvelope() counts that callback and removes the view. Progress is read from the state and
 * from texts looked up by their path in the layout, so the tests depend on those part names and on
 * the exact waits between checks.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/ui/LayoutReader.h"
#include "services/configs/VKEventKeyConfig.h"
#include "support/DrawnScreen.h"
#include "support/TempDir.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/game/arena/ArenaTableViewFixture.h"
#include "ui/views/game/arena/RedEnvelopeButton.h"
#include "ui/views/game/arena/RedEnvelopeOpenAmin.h"
#include "ui/views/game/arena/RedEnvelopeReceiveInfoAlertLayer.h"
#include "ui/views/game/arena/RedEnvelopeSavingAmin.h"

namespace mj {
namespace {

class RedEnvelopeViewsTest : public testsupport::ArenaTableViewFixture {
 protected:
  ArenaMemberDataArr team() const {
    // The player's own 1200 equals the reward given to the opening. The third name is long enough
    // to be cut when shown.
    return {member(11, "自己", "成都", 1200), member(21, "队友甲", "成都", 800), member(31, "队友乙乙乙乙乙乙乙乙", "", 400)};
  }
  // The opening on screen with its end counted; the owner's removal as the root layer does it.
  std::shared_ptr<RedEnvelopeOpenAmin> openEnvelope(const std::string& layout = RedEnvelopeOpenAmin::kLayoutFile) {
    auto opening = RedEnvelopeOpenAmin::create(1200, team(), layout);
    // The callback is stored in the opening itself, so capturing a shared pointer would form a
    // cycle and keep the view alive after its removal.
    std::weak_ptr<RedEnvelopeOpenAmin> weak = opening;
    opening->setAnimEndCallback([this, weak] {
      ++ends_;
      if (auto shown = weak.lock()) shown->removeFromParent();
    });
    addToScene(opening, 1000);
    return opening;
  }
  // Frames until the envelope takes touches; the time that took.
  static float untilTouchable(const RedEnvelopeOpenAmin& opening) {
    float t = 0;
    // The 2 s limit ends the loop if the state never changes; the returned time then misses the
    // expected 0.35 s by far.
    while (opening.getState() == RedEnvelopeOpenAmin::State::Shown && t < 2) {
      step(1.0f / 60);
      t += 1.0f / 60;
    }
    return t;
  }
  static std::shared_ptr<pf::Widget> openImage(const RedEnvelopeOpenAmin& opening) {
    // Gives null when the part is missing or is not a widget; the callers dereference the result
    // directly.
    return std::dynamic_pointer_cast<pf::Widget>(opening.findPart("touch_open_image"));
  }
  static std::string textOf(const RedEnvelopeOpenAmin& opening, const std::string& path) {
    auto text = std::dynamic_pointer_cast<pf::Text>(opening.findPart(path));
    // The marker keeps a missing part apart from one whose text is empty.
    return text ? text->getString() : "<none>";
  }
  int ends_ = 0;
};

TEST_F(RedEnvelopeViewsTest, TheSameTotalStillSquashesThePocketAndLeavesAGhost) {
  auto savings = RedEnvelopeSavingAmin::create();
  addToScene(savings);
  // The second pass brings no change of the number, so it shows that the squash follows the call
  // and not a difference in the total.
  for (long long total : {500LL, 500LL}) {
    savings->playGoldAnim(total);
    // Halfway through, the pocket is at its most telling: narrower in x while y stays at 1.
    run(RedEnvelopeSavingAmin::kSquashTime / 2);
    EXPECT_LT(savings->getFrontSprite()->getScaleX(), 1) << "squashed for " << total;
    EXPECT_FLOAT_EQ(savings->getFrontSprite()->getScaleY(), 1);
    int ghosts = 0;
    for (const auto& child : savings->getChildren()) {
      if (child->getName() != RedEnvelopeSavingAmin::kGhostName) continue;
      ++ghosts;
      EXPECT_EQ(child->getOpacity(), RedEnvelopeSavingAmin::kGhostOpacity);
      EXPECT_FLOAT_EQ(child->getScale(), RedEnvelopeSavingAmin::kGhostScale);
    }
    EXPECT_EQ(ghosts, 2) << "the pocket's and the number's";
    // Long enough for the squash to finish and the ghosts to go, so the second pass starts from
    // rest and its ghost count is again 2.
    run(0.3f);
    EXPECT_FLOAT_EQ(savings->getFrontSprite()->getScaleX(), 1);
    EXPECT_EQ(savings->getTotalLabel()->getString(), "500");
    for (const auto& child : savings->getChildren()) EXPECT_NE(child->getName(), RedEnvelopeSavingAmin::kGhostName) << "ghosts are removed";
  }
}

TEST_F(RedEnvelopeViewsTest, TheReceiveDialogTellsTheAmountAndWhoTookIt) {
  AlertViewArgs args;
  args.params = {{"rewardGold", 1200}, {"playerName", "A"}};
  // Opened by name through the registry; the cast below then proves which class was made.
  auto dialog = alerts()->openView(RedEnvelopeReceiveInfoAlertLayer::kViewName, args, std::nullopt);
  auto receipt = std::dynamic_pointer_cast<RedEnvelopeReceiveInfoAlertLayer>(dialog);
  ASSERT_TRUE(receipt) << "the registry makes the class of that name";
  EXPECT_EQ(shownText(*receipt->getAmountLabel()), "+1200");
  EXPECT_EQ(shownText(*receipt->getReceivedLabel()), "A已领取该红包");
  run(0.3f);
  testsupport::screenshotWithAllArt("red_envelope_receive_info");
  // A tap on the envelope keeps the dialog; one beside it closes it.
  testsupport::tap(*receipt->getRootNode());
  // The wait gives a close that takes time the chance to happen, so the dialog still being there
  // means that the tap did not start one.
  run(0.3f);
  EXPECT_TRUE(receipt->getParent());
  testsupport::tapAt(pf::Vec2(20, 20));
  run(0.3f);
  EXPECT_FALSE(receipt->getParent());

  // With no parameters the amount falls back to 0 and the name to nothing, leaving just the fixed
  // part of the sentence.
  auto bare = RedEnvelopeReceiveInfoAlertLayer::create(pf::Table::object());
  EXPECT_EQ(shownText(*bare->getAmountLabel()), "+0");
  EXPECT_EQ(shownText(*bare->getReceivedLabel()), "已领取该红包");
}

// Touched during the count-down the envelope opens at once, the count stops, the reward and the
// team's envelopes show, and after the coins it closes; a second touch changes nothing.
TEST_F(RedEnvelopeViewsTest, ATouchDuringTheCountDownOpensAtOnce) {
  auto opening = openEnvelope();
  ASSERT_FALSE(opening->getIsBroken());
  EXPECT_FALSE(openImage(*opening)->isTouchEnabled());
  // 21 frames at 60 per second are 0.35 s, checked to within a frame and a half.
  EXPECT_NEAR(untilTouchable(*opening), 21.0f / 60, 1.5f / 60) << "touchable at the frame of event_touch_open";
  EXPECT_TRUE(openImage(*opening)->isTouchEnabled());
  EXPECT_EQ(textOf(*opening, "big_gold_image/time_text"), "10");
  // Three whole seconds take the count from 10 to 7; the extra 0.05 s keeps the check clear of the
  // tick itself.
  run(3.05f);
  EXPECT_EQ(textOf(*opening, "big_gold_image/time_text"), "7");
  statistics_->startSendEventScheduler();  // events stay queued where the test reads them
  // Drops what was queued while the envelope appeared, so the count below covers the tap alone.
  statistics_->clearAllEvent();
  testsupport::tap(*openImage(*opening));
  EXPECT_EQ(opening->getState(), RedEnvelopeOpenAmin::State::Opened);
  EXPECT_FALSE(openImage(*opening)->isTouchEnabled());
  int bonusEvents = 0;
  for (const auto& event : statistics_->getAllEvent()) bonusEvents += event.id == kLEArenaReceiveBonus;
  EXPECT_EQ(bonusEvents, 1);
  // Called directly because the image no longer takes touches, so a simulated tap would not get
  // this far.
  opening->touchOpen(pf::TouchEventType::Began);  // a second touch
  run(0.5f);
  EXPECT_EQ(textOf(*opening, "big_gold_image/time_text"), "7") << "the count-down stopped";
  EXPECT_EQ(textOf(*opening, "record_node/player1_node/gold_text"), "1200");
  EXPECT_EQ(textOf(*opening, "record_node/player2_node/gold_text"), "800");
  EXPECT_EQ(textOf(*opening, "record_node/player3_node/gold_text"), "400");
  EXPECT_EQ(textOf(*opening, "record_node/player2_node/nickname_text"), "队友甲");
  EXPECT_NE(textOf(*opening, "record_node/player3_node/nickname_text").find("..."), std::string::npos) << "cut to 90 points";
  // The reward is not a named part of its own; it is found as the first child of gold_node.
  auto reward = std::dynamic_pointer_cast<RichLabel>(opening->findPart("gold_node")->getChildren().front());
  ASSERT_TRUE(reward);
  EXPECT_EQ(shownText(*reward), "+1200");
  run(0.5f);
  testsupport::screenshotWithAllArt("red_envelope_opened");
  EXPECT_EQ(ends_, 0);
  // Together with the two waits of 0.5 s this makes 2.6 s since the touch, just past the coins'
  // 2.5 s.
  run(1.6f);  // the coins' callback 2.5 s after the touch starts the close
  EXPECT_EQ(opening->getState(), RedEnvelopeOpenAmin::State::Closing);
  // The end is reported only after the closing part of the timeline has played, hence the further
  // wait before ends_ becomes 1.
  run(1.1f);
  EXPECT_EQ(ends_, 1);
  EXPECT_FALSE(opening->getParent()) << "the owner removed it at event_timeline_end";
}

TEST_F(RedEnvelopeViewsTest, UntouchedItOpensTenSecondsAfterBecomingTouchable) {
  int taps = 0;
  addTapCounter(&taps);
  auto opening = openEnvelope();
  // Only the waiting matters here: it puts the start of the ten seconds at this point.
  untilTouchable(*opening);
  run(0.3f);
  testsupport::screenshotWithAllArt("red_envelope_counting_down");
  testsupport::tapAt(pf::Vec2(10, 10));
  EXPECT_EQ(taps, 0) << "the dimming layer keeps taps from the table";
  EXPECT_EQ(opening->getState(), RedEnvelopeOpenAmin::State::Touchable) << "a tap beside the envelope does not open it";
  // 0.3 + 9.6 = 9.9 s, so the last tick has not come and the label still reads "1". The 0.2 s that
  // follow cross the ten seconds and open the envelope.
  run(9.6f);
  EXPECT_EQ(opening->getState(), RedEnvelopeOpenAmin::State::Touchable);
  EXPECT_EQ(textOf(*opening, "big_gold_image/time_text"), "1");
  run(0.2f);
  EXPECT_EQ(opening->getState(), RedEnvelopeOpenAmin::State::Opened);
  EXPECT_EQ(textOf(*opening, "big_gold_image/time_text"), "0");
}

// Without its parts or its timeline the opening ends on its first frame, so nothing is left to
// dim the table.
TEST_F(RedEnvelopeViewsTest, ABrokenLayoutEndsAtOnce) {
  testsupport::TempDir dir;
  // Each layout lacks one thing: root_node, amins_node below it, or the timeline. The first two
  // keep a timeline whose end event comes at frame 10, so an end after a single step cannot be
  // that event.
  const struct {
    const char* name;
    const char* layout;
  } cases[] = {
      {"no_root", R"({"root": {"kind": "Node", "name": "layer", "children": [{"kind": "Node", "name": "amins_node"}]},
                     "timeline": {"duration": 10, "events": [{"frame": 10, "name": "event_timeline_end"}]}})"},
      {"no_amins", R"({"root": {"kind": "Node", "name": "layer", "children": [{"kind": "Node", "name": "root_node"}]},
                      "timeline": {"duration": 10, "events": [{"frame": 10, "name": "event_timeline_end"}]}})"},
      {"no_timeline", R"({"root": {"kind": "Node", "name": "layer", "children": [
                           {"kind": "Node", "name": "root_node", "children": [{"kind": "Node", "name": "amins_node"}]}]}})"},
  };
  for (const auto& c : cases) {
    const std::string csb = (dir.path() / (std::string(c.name) + ".csb")).string();
    // The view is given the .csb path while the content goes to the JSON path the reader derives
    // from it. The temporary stream closes at the end of this statement, so the file is complete
    // before the layout is loaded.
    std::ofstream(pf::LayoutReader::jsonPathFor(csb)) << c.layout;
    // The counter belongs to the fixture and would carry over from the previous case.
    ends_ = 0;
    auto opening = openEnvelope(csb);
    EXPECT_TRUE(opening->getIsBroken()) << c.name;
    step(1.0f / 60);
    EXPECT_EQ(ends_, 1) << c.name;
    EXPECT_FALSE(opening->getParent()) << c.name;
  }
}

// One tap has to reach both listeners: the button's own click and the counter on the table.
TEST_F(RedEnvelopeViewsTest, TheButtonLetsTouchesThroughAndGrowsWhenPressed) {
  auto button = RedEnvelopeButton::create();
  int clicks = 0;
  button->setClickedListener([&clicks](VKButton&, bool) { ++clicks; });
  button->setPosition(300, 300);
  addToScene(button, 20);
  int taps = 0;
  addTapCounter(&taps);
  testsupport::tap(*button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(taps, 1) << "the button does not swallow";
  EXPECT_EQ(button->getOnScale(), RedEnvelopeButton::kPressedScale);
}

}  // namespace
}  // namespace mj
