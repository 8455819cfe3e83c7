/*
 * Plays the win, tie and lose end banners frame by frame and checks when they report back, what
 * they sound and what they draw. Time is the test's own: the fixture's loop steps the director and
 * adds the same step to a clock kept in the callback target, so the callback can stamp its moment.
 * Swapping in a new target therefore restarts both the clock and the list of finishes. Other tests
 * cover banners that end without playing: missing art, closing early, or no target.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/configs/PlatformConfig.h"
#include "ui/uikit/AlertRootLayer.h"
#include "services/utils/AudioManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "ui/views/game/settle/SeatEndLoseAlertLayer.h"
#include "ui/views/game/settle/SeatEndTieAlertLayer.h"
#include "ui/views/game/settle/SeatEndWinAlertLayer.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventListener.h"
#include "platform/files/FileUtils.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace mj {
namespace {

constexpr float kTick = 1.0f / 600;

// Stands where the seat layer stands: it notes when the banner finished.
struct BannerTarget : SeatEndAlertLayerCallback {
  // The clock moves only after a frame step returns, so a finish inside a step is stamped with the
  // time before it, one tick low. A finish reported outside the loop gets the clock as it stands.
  void settleEndAnimateDidFinished(SeatEndAlertLayerBase&) override { finishedAt.push_back(clock); }
  float clock = 0;
  std::vector<float> finishedAt;
};

class SeatEndAlertLayerTest : public testsupport::SeatViewFixture {
 protected:
  void SetUp() override {
    SeatViewFixture::SetUp();
    setValue(kSoundState, true);
    AudioManager::reset();
    // The listener holds this fixture, so TearDown has to take it off before the fixture and its
    // list of sounds go away.
    gAudioMgr().setEffectListener([this](const std::string& name) { sounds.push_back(name); });
    alerts = LayerBase::create<AlertRootLayer>();
    scene_->addChild(alerts);
  }
  void TearDown() override {
    gAudioMgr().setEffectListener(nullptr);
    AudioManager::reset();
    SeatViewFixture::TearDown();
  }
  // Pushes the banner with the target and plays it at once.
  void open(const std::shared_ptr<SeatEndAlertLayerBase>& banner) {
    alerts->pushAlertLayer(banner);
    // The target must be set before play(), because a banner that cannot start reports its finish
    // from inside that call.
    banner->setTarget(target);
    banner->play();
  }
  // Runs the frame loop in fine steps until `done` or `limit` seconds.
  void runUntil(const std::function<bool()>& done, float limit) {
    // The limit is a reading of the target's clock, not a duration: after a finish at 1.67, a call
    // with limit 4 runs about 2.33 seconds more.
    while (!done() && target->clock < limit) {
      pf::Director::getInstance().mainLoopStep(kTick);
      target->clock += kTick;
    }
  }

  std::shared_ptr<AlertRootLayer> alerts;
  std::shared_ptr<BannerTarget> target = std::make_shared<BannerTarget>();
  std::vector<std::string> sounds;
};

TEST_F(SeatEndAlertLayerTest, EachBannerSoundsOnceAndFinishesAfterItsOwnTime) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<SeatEndAlertLayerBase>()> make;
    const char* sound;
    float seconds;
  };
  const Case cases[] = {
      {"win", [] { return SeatEndAlertLayerBase::create<SeatEndWinAlertLayer>(); }, "sound/p_win.", 1.67f},
      {"tie", [] { return SeatEndAlertLayerBase::create<SeatEndTieAlertLayer>(); }, "sound/p_draw.", 1.48f},
      {"lose", [] { return SeatEndAlertLayerBase::create<SeatEndLoseAlertLayer>(); }, "sound/p_lose.", 1.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target = std::make_shared<BannerTarget>();
    sounds.clear();
    open(c.make());
    // The limit of 3 lies well past the longest banner, so one that never finishes fails the size
    // check below instead of looping forever.
    runUntil([&] { return !target->finishedAt.empty(); }, 3);
    ASSERT_EQ(target->finishedAt.size(), 1u);
    EXPECT_NEAR(target->finishedAt[0], c.seconds, 0.02f);
    EXPECT_EQ(sounds, std::vector<std::string>{c.sound + kAudioFileSuffix});
    // A condition that is never true runs the clock on to 4, long enough to catch a second finish.
    runUntil([] { return false; }, 4);
    EXPECT_EQ(target->finishedAt.size(), 1u) << "finishes once";
    alerts->popAllAlertLayer(true);
    step(0.5f);
  }
}

TEST_F(SeatEndAlertLayerTest, OnlyTheWinBannerSendsItsShowingEventOnceAfterItsTileAndSparks) {
  std::vector<float> sentAt;
  // The handler reads the target member at the moment of the event, so it follows the swap to a
  // new target below and stamps the win banner's own time.
  regMsg(this, [&](const std::string&, const BusPayload&) { sentAt.push_back(target->clock); }, SeatEndWinAlertLayer::kShowingEvent);
  open(SeatEndAlertLayerBase::create<SeatEndTieAlertLayer>());
  open(SeatEndAlertLayerBase::create<SeatEndLoseAlertLayer>());
  // Two seconds outlast both banners, which end at 1.48 and 1.6, so an event at any point of their
  // run would be caught.
  runUntil([] { return false; }, 2);
  EXPECT_TRUE(sentAt.empty());

  target = std::make_shared<BannerTarget>();
  open(SeatEndAlertLayerBase::create<SeatEndWinAlertLayer>());
  runUntil([&] { return !sentAt.empty(); }, 1);
  ASSERT_EQ(sentAt.size(), 1u);
  EXPECT_NEAR(sentAt[0], 0.42f, 0.02f);
  runUntil([] { return false; }, 2.5f);
  EXPECT_EQ(sentAt.size(), 1u);
  // The handler refers to the local list of times, so it must not outlive this test.
  unregAllMsg(this);
}

TEST_F(SeatEndAlertLayerTest, BackKeyAndTouchesLeaveTheBannerUpAndReachNothingBelow) {
  int below = 0;
  auto under = pf::Node::create();
  scene_->addChild(under, -1);
  auto listener = pf::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](const pf::Touch&) {
    ++below;
    return true;
  };
  touches().addEventListenerWithSceneGraphPriority(listener, under.get());
  auto banner = SeatEndAlertLayerBase::create<SeatEndLoseAlertLayer>();
  alerts->pushAlertLayer(banner);
  banner->setTarget(target);
  // The banner is pushed but not played, so a finish seen below could come only from the back key
  // or the taps.
  step(0.3f);
  EXPECT_TRUE(alerts->backKeyOnClicked());
  tap({569, 320});
  tap({10, 10});
  step(0.3f);
  EXPECT_TRUE(target->finishedAt.empty());
  EXPECT_EQ(alerts->getAlertArr().size(), 1u);
  EXPECT_EQ(below, 0);
}

TEST_F(SeatEndAlertLayerTest, AMissingAtlasEndsEachBannerAtOnceWithoutSound) {
  testsupport::TempDir empty;
  auto& files = pf::FileUtils::getInstance();
  const auto searchPaths = files.getSearchPaths();
  // The search paths belong to a shared instance, so they are saved first and put back at the end
  // for the tests that follow.
  files.setSearchPaths({empty.str()});
  for (const auto& make : std::vector<std::function<std::shared_ptr<SeatEndAlertLayerBase>()>>{
           [] { return SeatEndAlertLayerBase::create<SeatEndWinAlertLayer>(); },
           [] { return SeatEndAlertLayerBase::create<SeatEndTieAlertLayer>(); },
           [] { return SeatEndAlertLayerBase::create<SeatEndLoseAlertLayer>(); }}) {
    target = std::make_shared<BannerTarget>();
    open(make());
    // No frame has run since open(), so the finish must have come from within it.
    EXPECT_EQ(target->finishedAt.size(), 1u);
    alerts->popAllAlertLayer(true);
  }
  files.setSearchPaths(searchPaths);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(SeatEndAlertLayerTest, ClosingBeforePlayFinishesAtOnceWithoutSound) {
  auto banner = SeatEndAlertLayerBase::create<SeatEndWinAlertLayer>();
  alerts->pushAlertLayer(banner);
  banner->setTarget(target);
  alerts->popAllAlertLayer(true);
  EXPECT_EQ(target->finishedAt.size(), 1u);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(SeatEndAlertLayerTest, WithoutATargetTheBannerRemovesItself) {
  auto banner = SeatEndAlertLayerBase::create<SeatEndAlertLayerBase>();
  alerts->addChild(banner);
  banner->play();
  EXPECT_EQ(banner->getParent(), nullptr);
}

TEST_F(SeatEndAlertLayerTest, EachBannerAtItsHeight) {
  const std::pair<const char*, std::function<std::shared_ptr<SeatEndAlertLayerBase>()>> cases[] = {
      {"result_win_banner", [] { return SeatEndAlertLayerBase::create<SeatEndWinAlertLayer>(); }},
      {"result_tie_banner", [] { return SeatEndAlertLayerBase::create<SeatEndTieAlertLayer>(); }},
      {"result_lose_banner", [] { return SeatEndAlertLayerBase::create<SeatEndLoseAlertLayer>(); }},
  };
  // Taken before the first banner opens, as the picture each banner has to differ from.
  const pf::Image empty = testsupport::screenshot("result_no_banner");
  std::vector<pf::Image> shots;
  for (const auto& [name, make] : cases) {
    target = std::make_shared<BannerTarget>();
    open(make());
    // At 0.6 seconds the win banner is past its showing event at 0.42, and the shortest banner, at
    // 1.48, is still far from its end.
    runUntil([] { return false; }, 0.6f);
    shots.push_back(testsupport::screenshot(name));
    EXPECT_GT(testsupport::differingShare(shots.back(), empty), 0.02) << name << " draws its banner";
    alerts->popAllAlertLayer(true);
    step(0.5f);
  }
  for (std::size_t i = 0; i < shots.size(); ++i)
    for (std::size_t j = i + 1; j < shots.size(); ++j)
      EXPECT_GT(testsupport::differingShare(shots[i], shots[j]), 0.005) << "banners " << i << " and " << j << " differ";
}

}  // namespace
}  // namespace mj
