/*
 * Plays the logo scene and the transition scene through simulated time and checks their end
 * callbacks, the progress bar, the tips and the pixels of screenshots. The transition scene has
 * two ways to end, which its callback tells apart: true for a time-out or a skip, false when the
 * update answer and the file list are both settled. Tests replace the managers through factories
 * before they create the scene, then steer it with bus events. The checks on time sit just before
 * and just after each limit.
 */
#include <gtest/gtest.h>

#include "launch/configs/LaunchConfig.h"
#include "launch/configs/LaunchStrings.h"
#include "launch/models/regeng/RegengLaunchManager.h"
#include "launch/models/update/UpdateManager.h"
#include "launch/scenes/LogoScene.h"
#include "launch/scenes/TransitionScene.h"
#include "launch/views/public/SceneBackgroundMediator.h"
#include "launch/views/public/TipsLabelNode.h"
#include "platform/render/Image.h"
#include "support/Screenshot.h"
#include "launch/LaunchFixture.h"

namespace mj::launch::test {
namespace {

// A hot update whose file list is still coming until the test says it is complete.
struct FetchingRegeng : RegengLaunchManager {
  // Cleared by a test before it sends the completing or failing event, because a scene that asks
  // while this is still true goes on waiting.
  bool waiting = true;
  bool isWaitDownloadFlist() const override { return waiting; }
};

// An update manager that already holds an answer when the transition scene enters.
struct AnsweredUpdate : UpdateManager {
  bool hasAnswer() const override { return true; }
};

class LaunchScenes : public LaunchFixture {
 protected:
  // The step of zero length lets the director make the switch and enter the scene without using up
  // any of the scene's time.
  void show(const pf::ScenePtr& scene) {
    pf::Director::getInstance().replaceScene(scene);
    step(0.f);
  }
  // The colour at a point of the design, the origin at the bottom left.
  static pf::Image::Pixel at(const pf::Image& image, float x, float y) {
    // Design points are scaled to the picture's real size, and y is turned over because image rows
    // count from the top. In a picture of 1138 by 640, the design height 80 is row 640 - 1 - 80 =
    // 559.
    const float sx = image.width() / 1138.f, sy = image.height() / 640.f;
    return image.pixel(static_cast<int>(x * sx), image.height() - 1 - static_cast<int>(y * sy));
  }
  static bool isReddish(pf::Image::Pixel p) { return p.r > 150 && p.g < 100 && p.b < 100; }
  static int redPixelsIn(const pf::Image& image, float x0, float y0, float x1, float y1) {
    int red = 0;
    // Samples one point per design unit, with the upper bounds left out, so the count does not
    // grow with the size of the screenshot.
    for (float x = x0; x < x1; x += 1)
      for (float y = y0; y < y1; y += 1) red += isReddish(at(image, x, y));
    return red;
  }
};

TEST_F(LaunchScenes, TheLogoFadesInAndEndsTwoAndAHalfSecondsAfterEntering) {
  int started = 0, ended = 0;
  auto logo = LogoScene::create([&] { ++started; }, [&] { ++ended; });
  show(logo);
  EXPECT_EQ(started, 1);
  run(0.6f);
  const pf::Image picture = testsupport::screenshot("launch_logo");
  ASSERT_FALSE(picture.empty());
  EXPECT_NE(at(picture, 569, 320), at(picture, 50, 50)) << "the splash stands out of the white";
  if constexpr (kIsDebug) {
    EXPECT_GT(redPixelsIn(picture, 1040, 590, 1137, 639), 20) << "the red 跳过";
  }
  // 0.6 + 1.85 = 2.45 s have passed, just short of the end at 2.5 s, and the next 0.1 s crosses
  // it. The long run after that shows that the end is reported once.
  run(1.85f);
  EXPECT_EQ(ended, 0);
  run(0.1f);
  EXPECT_EQ(ended, 1);
  run(3.0f);
  EXPECT_EQ(ended, 1);
}

// The splash's name stands within its plate: none of its gold letters reaches the plate's outer
// twentieth on either side.
TEST_F(LaunchScenes, TheSplashKeepsItsNameWithinItsPlate) {
  const std::optional<std::string> bytes = pf::FileUtils::getInstance().readFile("launch/splash_logo.png");
  ASSERT_TRUE(bytes);
  const std::optional<pf::Image> splash = pf::Image::decode(*bytes);
  ASSERT_TRUE(splash);
  const int margin = splash->width() / 20;
  int outside = 0, inside = 0;
  for (int y = 0; y < splash->height(); ++y) {
    for (int x = 0; x < splash->width(); ++x) {
      const pf::Image::Pixel p = splash->pixel(x, y);
      // The alpha bound keeps transparent pixels out, whatever colour they hold.
      const bool gold = p.r > 230 && p.g > 180 && p.b < 140 && p.a > 200;
      (x < margin || x >= splash->width() - margin ? outside : inside) += gold;
    }
  }
  // Without this lower bound, a picture with no gold at all would pass the check of the margins.
  EXPECT_GT(inside, 1000) << "the name is drawn";
  EXPECT_EQ(outside, 0);
}

TEST_F(LaunchScenes, TheTransitionSceneShowsItsTipAndRunsTheBarOverTwentySeconds) {
  std::vector<bool> ends;
  auto scene = TransitionScene::create([&](bool timeOut) { ends.push_back(timeOut); });
  show(scene);
  SceneBackgroundMediator* background = scene->getBackground();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->getTipsLabel()->getTip(), LaunchStrings::get("StrTransitionTip"));
  EXPECT_FALSE(LaunchStrings::get("StrTransitionTip").empty());
  // Half of the twenty seconds gives 50 of 100. The tolerance leaves room for the length of a
  // step.
  run(10.0f);
  EXPECT_NEAR(background->getCurProgress(), 50, 0.5);
  const pf::Image picture = testsupport::screenshot("launch_transition");
  ASSERT_FALSE(picture.empty());
  // The bar runs from x 169 to 969 at y 70 to 90: filled up to its middle.
  const pf::Image::Pixel filled = at(picture, 169 + 200, 80), empty = at(picture, 169 + 600, 80);
  // At 50 of 100 the fill ends at x 569, so the sample at 369 lies inside it and the one at 769
  // beyond it.
  EXPECT_NE(filled, empty);
  EXPECT_GT(filled.r, 200) << "the fill colour";
  // This stops at 19.9 s, before the time-out, and the next 0.2 s passes the limit.
  run(9.9f);
  EXPECT_TRUE(ends.empty());
  run(0.2f);
  EXPECT_EQ(ends, std::vector<bool>{true}) << "time-out";
}

TEST_F(LaunchScenes, TheTransitionSceneWaitsForTheFileListAndFinishesSoonAfterIt) {
  auto regeng = std::make_shared<FetchingRegeng>();
  // The factory returns the object the test holds, so clearing its flag later changes what the
  // scene sees. It has to be set before the scene asks for the manager.
  gLaunchMgr().setFactory<RegengLaunchManager>([regeng] { return regeng; });
  gLaunchMgr().setFactory<UpdateManager>([] { return std::make_shared<AnsweredUpdate>(); });
  std::vector<bool> ends;
  auto scene = TransitionScene::create([&](bool timeOut) { ends.push_back(timeOut); });
  show(scene);
  run(3.0f);
  EXPECT_TRUE(ends.empty()) << "the answer is in, the file list is not";
  regeng->waiting = false;
  sendLaunchMsg(kEventRegengFlistComplete);
  // After 3 s the slow bar stands near 15, so a value above 70 shows that it now runs quickly to
  // full. The end comes between 0.15 s and 0.25 s after the event.
  run(0.15f);
  EXPECT_TRUE(ends.empty());
  EXPECT_GT(scene->getBackground()->getCurProgress(), 70) << "the bar runs to full";
  run(0.1f);
  EXPECT_EQ(ends, std::vector<bool>{false});
  run(20.0f);
  EXPECT_EQ(ends.size(), 1u) << "the time-out was cancelled";
}

TEST_F(LaunchScenes, AFailedFileListFinishesTheWaitAtOnce) {
  auto regeng = std::make_shared<FetchingRegeng>();
  gLaunchMgr().setFactory<RegengLaunchManager>([regeng] { return regeng; });
  std::vector<bool> ends;
  show(TransitionScene::create([&](bool timeOut) { ends.push_back(timeOut); }));
  // No answered update manager is installed here, so the version answer arrives as an event. Alone
  // it does not end the scene while the file list is still awaited.
  sendLaunchMsg(kEventResponseVersion);
  run(0.5f);
  EXPECT_TRUE(ends.empty()) << "still fetching";
  regeng->waiting = false;
  sendLaunchMsg(kEventRegengFail);
  run(0.25f);
  EXPECT_EQ(ends, std::vector<bool>{false});
}

TEST_F(LaunchScenes, SkipEndsEitherSceneAtOnceInDeveloperBuildsOnly) {
  int logoEnds = 0;
  std::vector<bool> transitionEnds;
  auto logo = LogoScene::create(nullptr, [&] { ++logoEnds; });
  auto transition = TransitionScene::create([&](bool timeOut) { transitionEnds.push_back(timeOut); });
  // Other builds create no skip button, so there is nothing to touch and the test ends here.
  if constexpr (!kIsDebug) {
    EXPECT_EQ(logo->getSkipButton(), nullptr);
    EXPECT_EQ(transition->getSkipButton(), nullptr);
    return;
  }
  for (const pf::ScenePtr& scene : {pf::ScenePtr(logo), pf::ScenePtr(transition)}) {
    show(scene);
    // The button's top right corner one point inside the screen's.
    const auto* launchScene = static_cast<LaunchScene*>(scene.get());
    const pf::Rect box = launchScene->getSkipButton()->getBoundingBox();
    EXPECT_NEAR(box.getMaxX(), 1137, 0.5);
    EXPECT_NEAR(box.getMaxY(), 639, 0.5);
    pf::Director::getInstance().getEventDispatcher().dispatchTouch(pf::TouchPhase::Began, 1,
                                                                   pf::Vec2(box.getMidX(), box.getMidY()));
  }
  EXPECT_EQ(logoEnds, 1) << "on touch down, before its 2.5 s";
  EXPECT_EQ(transitionEnds, std::vector<bool>{true}) << "skipped as if timed out: the game starts";
}

TEST_F(LaunchScenes, TheBarJumpsBackToALowerTargetAndTipsSwapOnlyWhenTheyChange) {
  auto scene = TransitionScene::create(nullptr);
  show(scene);
  SceneBackgroundMediator* background = scene->getBackground();
  background->setProgress(80, 0);
  EXPECT_FLOAT_EQ(background->getCurProgress(), 80);
  // The value is read without any step in between, so the 5 s duration plays no part when the
  // target is lower than the current 80.
  background->setProgress(30, 5);
  EXPECT_FLOAT_EQ(background->getCurProgress(), 30) << "a lower target is shown at once";
  background->setProgress(150, 0);
  EXPECT_FLOAT_EQ(background->getCurProgress(), 100) << "clamped";

  TipsLabelNode* tips = background->getTipsLabel();
  const pf::NodePtr first = tips->getTipNode();
  tips->showTip(tips->getTip());
  EXPECT_EQ(tips->getTipNode(), first);
  EXPECT_EQ(first->getNumberOfRunningActions(), 0u) << "the same tip: no animation";
  tips->showTip("另一条提示");
  const pf::NodePtr second = tips->getTipNode();
  EXPECT_NE(second, first);
  // A new tip starts flat and grows to full height, while the old one shrinks and leaves its
  // parent. Both are done within 0.6 s.
  EXPECT_FLOAT_EQ(second->getScaleY(), 0);
  run(0.6f);
  EXPECT_FLOAT_EQ(second->getScaleY(), 1);
  EXPECT_EQ(first->getParent(), nullptr) << "the old tip shrank away";
}

}  // namespace
}  // namespace mj::launch::test
