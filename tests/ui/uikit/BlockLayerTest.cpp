/*
 * Sends simulated touches to a BlockLayer in virtual time and checks which reports reach its
 * target, and when. In the plain mode a tap is reported on touch down and an end on release; in
 * long-press mode the layer counts ticks while the finger is down, and the release comes out as a
 * tap or as the end of a long press. Other tests cover what silences the reports: a running show,
 * a hidden layer or parent, and a target that is gone or takes no taps.
 */
#include "ui/uikit/BlockLayer.h"

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "platform/base/LogCapture.h"

namespace mj {
namespace {

using pf::TouchPhase;

// Records every report with the virtual time it came at.
struct Report {
  std::string what;
  // Scheduler time in seconds, which moves as the test steps frames.
  double at;
  bool operator==(const Report&) const = default;
};

// Takes all three kinds of report, so a test sees both their order and any that should not have
// come.
class RecordingTarget : public BlockLayerClickTarget, public BlockLayerTouchEndTarget, public BlockLayerLongClickTarget {
 public:
  void blockLayerDidClicked(BlockLayer&) override { add("tap"); }
  void blockLayerTouchEnd(BlockLayer&) override { add("end"); }
  void blockLayerDidLongClicked(BlockLayer&) override { add("long"); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const Report& r : reports) out.push_back(r.what);
    return out;
  }
  std::vector<Report> reports;

 private:
  void add(const char* what) { reports.push_back({what, pf::Director::getInstance().getScheduler().getTime()}); }
};

// Takes the release but no tap, to show that tap support is what long-press mode depends on.
class TouchEndOnly : public BlockLayerTouchEndTarget {
 public:
  void blockLayerTouchEnd(BlockLayer&) override { ++ends; }
  int ends = 0;
};

class BlockLayerTest : public testsupport::KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    layer = LayerBase::create<BlockLayer>();
    target = std::make_shared<RecordingTarget>();
    layer->setTarget(target);
    scene_->addChild(layer);
  }
  // Holds a finger down for `seconds` of frames.
  void press(float seconds) {
    touch(TouchPhase::Began, at);
    step(seconds);
    touch(TouchPhase::Ended, at);
  }
  const pf::Vec2 at{300, 300};
  BlockLayerPtr layer;
  // Keeps the target alive: the layer does not own it, so resetting this pointer leaves the layer
  // with no target.
  std::shared_ptr<RecordingTarget> target;
};

TEST_F(BlockLayerTest, WithoutLongPressATapComesOnTouchDownAndTheEndOnRelease) {
  touch(TouchPhase::Began, at);
  EXPECT_EQ(target->names(), std::vector<std::string>{"tap"});
  // Holding for a second adds no report while long-press mode is off.
  step(1);
  touch(TouchPhase::Ended, at);
  EXPECT_EQ(target->names(), (std::vector<std::string>{"tap", "end"}));
  touch(TouchPhase::Began, at);
  touch(TouchPhase::Cancelled, at);
  EXPECT_EQ(target->names(), (std::vector<std::string>{"tap", "end", "tap", "end"})) << "a cancel counts as a release";
}

TEST_F(BlockLayerTest, InLongPressModeAShortPressIsATapAndALongOneFiresAt0_6Seconds) {
  layer->setIsCanLongClick(true);
  // A hold of 0.59 s stays under the limit and gives a lone tap with no end. At 0.7 s the long
  // press has fired and the release adds the end; 2 s gives the same pair, so a long press does
  // not repeat.
  struct Case {
    float hold;
    std::vector<std::string> reports;
  } cases[] = {{0.3f, {"tap"}}, {0.59f, {"tap"}}, {0.7f, {"long", "end"}}, {2.0f, {"long", "end"}}};
  for (const Case& c : cases) {
    target->reports.clear();
    const double t0 = now();
    press(c.hold);
    EXPECT_EQ(target->names(), c.reports) << c.hold;
    if (c.reports.front() == "long") {
      // Ticks run on frames, so the report may come up to one frame, 1/60 s, after 0.6 s.
      EXPECT_NEAR(target->reports[0].at - t0, 0.6, 1.0 / 60 + 1e-6) << c.hold;
      EXPECT_GE(target->reports[0].at - t0, 0.6 - 1e-6) << "never before the third wait has ended";
    }
    EXPECT_EQ(layer->getTickTimes(), 0);
    EXPECT_FALSE(layer->getIsLongClick()) << "back at rest after the release";
    // A tick left over from the press would show up as an extra report within this second.
    step(1);
    EXPECT_EQ(target->names(), c.reports) << "no tick left running: " << c.hold;
  }
}

TEST_F(BlockLayerTest, TicksAreLoggedAndOnlyATargetThatTakesATapStartsThem) {
  layer->setIsCanLongClick(true);
  {
    testsupport::LogCapture log;
    press(0.7f);
    // Three ticks make up the 0.6 s wait, and none follows once the long press has fired.
    EXPECT_EQ(log.lines, std::vector<std::string>(3, "BlockLayer:tick"));
  }
  auto endOnly = std::make_shared<TouchEndOnly>();
  layer->setTarget(endOnly);
  testsupport::LogCapture log;
  // In long-press mode this target gets nothing, not even the end of the touch; the same target
  // gets it below, once the mode is off.
  press(1);
  EXPECT_EQ(endOnly->ends, 0);
  EXPECT_TRUE(log.lines.empty()) << "a block layer whose target takes no tap never ticks";
  layer->setIsCanLongClick(false);
  press(0);
  EXPECT_EQ(endOnly->ends, 1);
}

TEST_F(BlockLayerTest, NothingIsReportedDuringTheFadeTimeOfShowCountedFromTheCall) {
  layer->color(0, 0, 0, 255);
  struct Case {
    float fade, delay;
    // Equal to the fade alone. The delay does not lengthen it: a fade of 0.2 with a delay of 0.5
    // is quiet for 0.2 s, and a fade of 0 is not quiet at all.
    float quietFor;  // taps are swallowed unreported until then
  } cases[] = {{0.2f, 0, 0.2f}, {0.2f, 0.5f, 0.2f}, {0, 0.5f, 0}};
  for (const Case& c : cases) {
    const double t0 = now();
    layer->show(c.fade, 204, c.delay);
    target->reports.clear();
    if (c.quietFor > 0) {
      // The first tap falls 0.05 s before the quiet time ends, and the step after it carries the
      // clock just past that end.
      step(c.quietFor - 0.05f);
      tap(at);
      EXPECT_TRUE(target->reports.empty()) << c.fade << " " << c.delay;
      step(0.07f);
    }
    EXPECT_FALSE(layer->getShowing());
    tap(at);
    EXPECT_EQ(target->names(), (std::vector<std::string>{"tap", "end"})) << c.fade << " " << c.delay;
    // The colour layer is visible from the case before, so a show with a delay also has to hide it
    // until the delay is over.
    EXPECT_EQ(layer->getColorLayer()->isVisible(), c.delay == 0 || now() - t0 >= c.delay) << "dims only after the delay";
    // Outlasts the longest case, 0.5 s of delay and 0.2 s of fade, so the dimming has reached its
    // final opacity.
    step(1);
    EXPECT_TRUE(layer->getColorLayer()->isVisible());
    EXPECT_EQ(layer->getColorLayer()->getOpacity(), 204);
  }
  layer->hide(0.1f);
  step(0.2f);
  EXPECT_EQ(layer->getColorLayer()->getOpacity(), 0);
  target->reports.clear();
  tap(at);
  EXPECT_EQ(target->names(), (std::vector<std::string>{"tap", "end"})) << "a hidden dimming still blocks";
}

TEST_F(BlockLayerTest, TheFirstColourStaysAndAHiddenLayerLetsTouchesPass) {
  // The second call changes neither colour nor opacity: the values of the first one, 10, 20, 30
  // and 40, remain.
  layer->color(10, 20, 30, 40).color(200, 200, 200, 255);
  EXPECT_EQ(layer->getColorLayer()->getColor(), pf::Color3B(10, 20, 30));
  EXPECT_EQ(layer->getColorLayer()->getOpacity(), 40);

  auto parent = pf::Node::create();
  // Added after `layer`, so `top` lies above it and gets the touch first.
  scene_->addChild(parent);
  auto top = LayerBase::create<BlockLayer>();
  auto topTarget = std::make_shared<RecordingTarget>();
  top->setTarget(topTarget);
  parent->addChild(top);
  struct Case {
    const char* what;
    bool layerShown, parentShown, topTakes;
  } cases[] = {{"shown", true, true, true}, {"hidden", false, true, false}, {"under a hidden parent", true, false, false}};
  // A tap gives two reports, tap and end, and both go to one layer: to `top` while it can be seen,
  // otherwise to the layer under it. Hiding the parent counts as much as hiding `top` itself.
  for (const Case& c : cases) {
    top->setVisible(c.layerShown);
    parent->setVisible(c.parentShown);
    target->reports.clear();
    topTarget->reports.clear();
    tap(at);
    EXPECT_EQ(topTarget->reports.size(), c.topTakes ? 2u : 0u) << c.what;
    EXPECT_EQ(target->reports.size(), c.topTakes ? 0u : 2u) << c.what;
  }
}

TEST_F(BlockLayerTest, AGoneTargetCountsAsNone) {
  target.reset();
  tap(at);  // nothing to call, nothing dangles
  // Tried in long-press mode too, where a press with no target must not start the ticks.
  layer->setIsCanLongClick(true);
  testsupport::LogCapture log;
  press(1);
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace mj
