/*
 * Runs screens and bare controllers inside the scene fixture and checks what a controller does for
 * the screen it carries: layer depths, atlas loading and unloading, the back key, dialog buttons,
 * shakes and component dispatch. Time moves only when a test calls step or settle, so a check
 * placed before such a call sees the state in the middle of a transition. Entering a scene goes
 * through the app or the director, while ControllerBase::create alone also registers the new
 * controller as the app's current one. Small subclasses count calls where the base leaves nothing
 * to read. The random source and the sprite frame cache outlive a single test, so the teardown
 * resets both.
 */
#include "ui/controllers/ControllerBase.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameAppSide.h"
#include "ui/views/game/ScreenShake.h"
#include "ui/controllers/components/SceneProtocal.h"
#include "services/launcher/AppSide.h"
#include "services/launcher/LaunchSide.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/VKButton.h"
#include "services/utils/DebugSwitches.h"
#include "platform/base/Random.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/AtlasFixture.h"
#include "platform/render/SpriteFrameCache.h"
#include "ui/scenes/SceneFixture.h"

namespace mj {
namespace {

// A screen that counts its back-key reactions.
struct BackCounting : ControllerBase {
  void backOnClicked() override { ++backs; }
  int backs = 0;
};

// Answers every draw with the same index, so the shake takes the preset of that index.
struct FixedDraw : pf::Random {
  explicit FixedDraw(int index) : index(index) {}
  // Ignores the upper bound, so the index must lie within the range the caller draws from: 2 is
  // the last one usable for three presets.
  int next(int lo, int) override { return lo + index; }
  int index;
};

// Adds the reset of process-wide state to the scene fixture, plus helpers for the back key and for
// small atlases written to disk.
class ControllerTest : public fixture::SceneFixture {
 protected:
  void TearDown() override {
    // Drops the fixed draw installed by the preset test, so that a later shake does not keep
    // choosing the same preset.
    pf::setRandom(nullptr);
    pf::SpriteFrameCache::reset();
    SceneFixture::TearDown();
  }
  // The false marks a release; the screens react to the release and ignore the press.
  static void releaseBackKey() { pf::Director::getInstance().getEventDispatcher().dispatchKey(pf::KeyCode::Back, false); }
  // An atlas holding one frame of that name.
  void writeAtlas(const std::string& file, const std::string& frame) {
    // Tests put atlases of the same file name into different folders, and those folders have to
    // exist before anything is written.
    std::filesystem::create_directories(std::filesystem::path(path(file)).parent_path());
    // Cuts the five letters "plist" and keeps the dot, so "one/x.plist" gives "one/x.png". A name
    // with another ending would be cut in the wrong place.
    const std::string image = file.substr(0, file.size() - 5) + "png";
    writeFile(path(image), testsupport::pngBytes(pf::Image(8, 8, {255, 0, 0, 255}), path("scratch.png")));
    // The 4 by 4 frame starts at the corner of the 8 by 8 image written above, so it lies fully
    // inside the texture.
    writeFile(path(file), testsupport::atlasPlist("<key>" + frame +
                                                      "</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>",
                                                  2, "unused.png"));
  }
};

TEST_F(ControllerTest, RootLayersStandInTheirFixedOrder) {
  enter("StoreScene");
  ControllerBase& controller = *runningScene().getController();
  // Collected in child order, so the comparison below checks the order of the children as well as
  // their depths.
  std::vector<int> depths;
  for (const auto& child : controller.getChildren()) depths.push_back(child->getLocalZOrder());
  std::vector<int> expected = {0, 90, 99, 100, 110, 200, 300, 400};
  // Index 2 is the 99 of the test root layer, which release builds do not create.
  if (kIsRelease) expected.erase(expected.begin() + 2);
  EXPECT_EQ(depths, expected);
  EXPECT_EQ(controller.getTestRootLayer() == nullptr, kIsRelease);
  const pf::NodePtr layers[] = {controller.getSceneRootLayer(), controller.getAlertRootLayer(),
                                controller.getGuideRootLayer(), controller.getLoadingRootLayer(),
                                controller.getToastRootLayer(), controller.getVersionRootLayer()};
  // Pairs with the array above by index. The version layer comes last in both, although its depth
  // of 110 puts it between the alert and guide layers.
  const int layerDepths[] = {0, 100, 200, 300, 400, 110};
  for (int i = 0; i < 6; ++i) {
    // Stops the test on a missing layer, because the next lines dereference it.
    ASSERT_NE(layers[i], nullptr) << i;
    EXPECT_EQ(layers[i]->getParent(), &controller) << i;
    EXPECT_EQ(layers[i]->getLocalZOrder(), layerDepths[i]) << i;
  }
  // Every root layer reaches the others through the controller.
  const SceneRootLayer& content = *controller.getSceneRootLayer();
  EXPECT_EQ(content.getAlertRootLayer(), controller.getAlertRootLayer());
  EXPECT_EQ(content.getGuideRootLayer(), controller.getGuideRootLayer());
  EXPECT_EQ(content.getLoadingRootLayer(), controller.getLoadingRootLayer());
  EXPECT_EQ(content.getToastRootLayer(), controller.getToastRootLayer());
}

// Creation alone makes the link: no scene is entered, yet the app already points at the newest
// controller and the one before it knows who follows.
TEST_F(ControllerTest, EachNewControllerNamesItsSuccessorToTheOldOne) {
  auto first = ControllerBase::create();
  EXPECT_EQ(first->getWillEnterController(), nullptr);
  auto second = ControllerBase::create();
  EXPECT_EQ(first->getWillEnterController(), second);
  // The newest controller has no successor until another one is created.
  EXPECT_EQ(second->getWillEnterController(), nullptr);
  EXPECT_EQ(app_->getController(), second);
  EXPECT_TRUE(second->getNeedShowNetworkError());
  EXPECT_FALSE(second->getEnableAutoLogin());
}

// The key is the file name without its folder. Both x.plist files therefore count as one atlas,
// and the first path to arrive wins.
TEST_F(ControllerTest, AnAtlasFileNameLoadsOnce) {
  writeAtlas("one/x.plist", "from_one.png");
  writeAtlas("two/x.plist", "from_two.png");
  auto controller = ControllerBase::create();
  controller->addPlist(path("one/x.plist"));
  controller->addPlist(path("two/x.plist"));
  // A name without any folder is recorded whole. The test writes no such file, and the name is
  // listed all the same.
  controller->addPlist("whole_path_name.plist");
  // The first three entries are there from creation; the test adds only the last two.
  const std::vector<std::string> expected = {"public.plist", "alert.plist", "button.plist", "x.plist",
                                             "whole_path_name.plist"};
  EXPECT_EQ(controller->getPlistArr(), expected);
  auto& frames = pf::SpriteFrameCache::getInstance();
  EXPECT_NE(frames.getSpriteFrameByName("from_one.png"), nullptr);
  // A missing frame proves that the second file was never read, not merely left off the list.
  EXPECT_EQ(frames.getSpriteFrameByName("from_two.png"), nullptr);
  EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded(path("two/x.plist")));
}

// Cleanup compares the old controller's list with that of its successor. Of store, head and goods
// the bag also has head, which leaves store and goods, and these are unloaded in reverse order of
// loading.
TEST_F(ControllerTest, CleanupUnloadsWhatTheSuccessorLacksLastLoadedFirst) {
  enter("TitleScene");  // a screen that loads no atlas of its own
  for (const char* plist : {"texture/store.plist", "texture/head.plist", "texture/goods.plist"}) {
    app_->getController()->addPlist(plist);
  }
  settle();
  ASSERT_TRUE(app_->enterScene("BagScene", std::nullopt, "", 0));
  // The bag's views load theirs while it builds, before the store is cleaned up.
  app_->getController()->addPlist("texture/head.plist");
  app_->getController()->addPlist("texture/bag.plist");
  // The old screen is still alive here. Unloading before the new screen has built would drop
  // head.plist, which both of them use.
  EXPECT_TRUE(services_->removedPlists.empty());
  step(0.016f);
  // The names are the recorded ones, without "texture/". The atlases both controllers hold from
  // creation are absent too.
  EXPECT_EQ(services_->removedPlists, (std::vector<std::string>{"goods.plist", "store.plist"}));
}

// Kit views load their atlases through the running screen, so leaving the screen unloads them.
TEST_F(ControllerTest, AKitViewsAtlasIsKeptByTheRunningScreen) {
  enter("TitleScene");
  KitAtlas::addPlist("texture/coins.plist");
  const auto& plists = app_->getController()->getPlistArr();
  // KitAtlas gets no controller passed in, so the entry shows that it found the running one by
  // itself.
  EXPECT_EQ(std::count(plists.begin(), plists.end(), "coins.plist"), 1);
  settle();
  enter("BagScene");
  // The bag does not load the coins atlas, so the change of screen drops it, and nothing else goes
  // with it.
  EXPECT_EQ(services_->removedPlists, (std::vector<std::string>{"coins.plist"}));
}

TEST_F(ControllerTest, TheBackKeyReachesTheScreenOnlyWhileItIsFullyShown) {
  enter("StoreScene");
  settle();
  // The scene is put together by hand, because the counting controller belongs to no scene the app
  // can enter by name.
  auto scene = SceneBase::create<SceneBase>();
  auto controller = ControllerBase::create<BackCounting>();
  scene->addChild(controller);
  pf::Director::getInstance().replaceScene(scene, "FADE", 0.5f);
  // One frame of a fade lasting half a second: the new scene is running but its enter transition
  // is far from over.
  step(0.016f);
  releaseBackKey();
  EXPECT_EQ(controller->backs, 0) << "before the enter transition ends";
  EXPECT_FALSE(controller->getEnableBack());
  settle();
  EXPECT_TRUE(controller->getEnableBack());
  releaseBackKey();
  pf::Director::getInstance().getEventDispatcher().dispatchKey(pf::KeyCode::Back, true);  // a press is no release
  EXPECT_EQ(controller->backs, 1);
  // Calls the handler directly, without the dispatcher. The result tells that the key was handled,
  // and the count goes from 1 to 2.
  EXPECT_TRUE(controller->didClickedBackKey());
  EXPECT_EQ(controller->backs, 2);
  // The on-screen back control ends in the same reaction as the key, which makes 3.
  controller->sceneMenuDidClickedBack(*controller);
  EXPECT_EQ(controller->backs, 3);

  pf::Director::getInstance().replaceScene(SceneBase::create<SceneBase>(), "FADE", 0.5f);
  step(0.016f);
  EXPECT_FALSE(controller->getEnableBack()) << "the exit transition has started";
  // The key is still reported as handled while the screen leaves, but the count stays at 3. A
  // second press during the fade therefore cannot go back twice.
  EXPECT_TRUE(controller->didClickedBackKey());
  EXPECT_EQ(controller->backs, 3);
}

// The key is offered to the loading indicator first, then to the top dialog, and to the screen
// only when neither is there. Whoever is asked first consumes the key, even when it refuses to
// close.
TEST_F(ControllerTest, AnIndicatorOrAnOpenDialogTakesTheBackKey) {
  enter("StoreScene");
  settle();
  auto scene = SceneBase::create<SceneBase>();
  auto controller = ControllerBase::create<BackCounting>();
  scene->addChild(controller);
  pf::Director::getInstance().replaceScene(scene);
  settle();
  LoadingRootLayer& loading = *controller->getLoadingRootLayer();
  AlertRootLayer& alerts = *controller->getAlertRootLayer();
  EXPECT_EQ(controller->getAlertCount(), 0);

  // A dialog that refuses the key, and an indicator over it.
  auto refusing = LayerBase::create<AlertLayerBase>();
  refusing->setEnableBackKeyToClose(false);
  alerts.pushAlertLayer(refusing);
  EXPECT_EQ(controller->getAlertCount(), 1);
  // enableBackKeyToClose is left at its default here, and with that the indicator outlasts the
  // key.
  LoadingParams held;
  held.text = "正在登录...";
  held.needBlock = true;
  loading.showLoading(held);
  settle();
  releaseBackKey();
  EXPECT_EQ(controller->backs, 0);
  EXPECT_NE(loading.getLoadingLayer(), nullptr) << "this indicator may not be closed by the key";

  // An indicator that the key closes takes the key, and the dialog does not see it.
  auto closing = LayerBase::create<AlertLayerBase>();
  closing->setEnableBackKeyToClose(true);
  alerts.pushAlertLayer(closing);
  LoadingParams closable;
  closable.text = "正在登录...";
  closable.enableBackKeyToClose = true;
  // Takes the place of the held indicator: once this one closes, no loading layer is left,
  // although two were shown.
  loading.showLoading(closable);
  releaseBackKey();
  settle();
  EXPECT_EQ(loading.getLoadingLayer(), nullptr);
  // Both dialogs are still open, so one release closes one thing at most.
  EXPECT_EQ(controller->getAlertCount(), 2);

  // Without the indicator the top dialog takes it: the closable one goes, the refusing one stays.
  releaseBackKey();
  settle();
  EXPECT_EQ(controller->getAlertCount(), 1);
  releaseBackKey();
  settle();
  // The refusing dialog swallows the key: it stays open, and the screen's count is still 0 below.
  EXPECT_EQ(controller->getAlertCount(), 1);
  EXPECT_EQ(controller->backs, 0);

  // A web view over the screen closes the dialogs and hides the indicator.
  loading.showLoading(closable);
  controller->setDidShowWebView(true);
  EXPECT_TRUE(controller->getDidShowWebView());
  // Read without a step in between, so both the indicator and the dialogs are gone by the time the
  // setter returns.
  EXPECT_EQ(loading.getLoadingLayer(), nullptr);
  EXPECT_EQ(controller->getAlertCount(), 0);
  releaseBackKey();
  // With nothing left above the screen, the key finally reaches it.
  EXPECT_EQ(controller->backs, 1);
  alerts.pushAlertLayer(LayerBase::create<AlertLayerBase>());
  EXPECT_EQ(controller->getAlertCount(), 0) << "no dialog opens under a web view";
}

// Hears the launcher messages.
struct HearingLauncher : LaunchSide {
  std::vector<std::string> messages;
  // Keeps only the name, in order of arrival; the payload plays no part in the checks.
  void sendLaunchMsg(const std::string& name, const pf::Table&) override { messages.push_back(name); }
  void requestVersion(bool) override {}
  pf::Table getValueForKey(const std::string&) override { return nullptr; }
  void setValueForKey(const std::string&, const pf::Table&) override {}
  std::optional<LaunchParams> getParams() override { return std::nullopt; }
  void saveParams(std::int64_t, const pf::Table&) override {}
};

TEST_F(ControllerTest, AFullyShownScreenLetsTheLauncherShowItsPostponedUpdate) {
  auto launcher = std::make_shared<HearingLauncher>();
  bindLaunchSide(launcher);
  bindAppSide(std::make_shared<GameAppSide>());
  enter("HomeScene");
  settle();
  // Entering the home screen may have sent messages of its own. Clearing them leaves only what the
  // store causes.
  launcher->messages.clear();
  ASSERT_TRUE(app_->enterScene("StoreScene"));
  step(0.016f);
  EXPECT_TRUE(launcher->messages.empty()) << "the store is still fading in";
  settle();
  // Comparing the whole list also proves that the message is sent once and that no other one goes
  // with it.
  EXPECT_EQ(launcher->messages, std::vector<std::string>{"e_app_auto_show_alert"});
  bindAppSide(nullptr);
}

// A scene root layer with an update-progress node that counts the reloads it is handed.
struct CountingRoot : SceneRootLayer {
  // Without a progress node the minimum switch would have nothing to hide, and the test could not
  // see its effect.
  CountingRoot() { setUpdateProgressNode(pf::Node::create()); }
  void reloadProfile() override { ++profiles; }
  void reloadView() override { ++views; }
  int profiles = 0, views = 0;
};
struct WithCountingRoot : ControllerBase {
  // A virtual factory: the controller asks it for the scene root while it is being created, so the
  // counting root is in place for the first profile reload.
  std::shared_ptr<SceneRootLayer> createSceneRootLayer(const pf::Table&) override {
    return std::make_shared<CountingRoot>();
  }
  // The unchecked cast holds only because the factory above supplies nothing but a CountingRoot.
  CountingRoot& root() { return static_cast<CountingRoot&>(*getSceneRootLayer()); }
};

TEST_F(ControllerTest, TheControllerHandsReloadsAndTheUpdateProgressToItsSceneRoot) {
  enter("StoreScene");
  auto controller = ControllerBase::create<WithCountingRoot>();
  EXPECT_EQ(controller->root().profiles, 1) << "construction reloads the profile";
  EXPECT_EQ(controller->getSceneRootLayer()->getController().get(), controller.get());
  controller->reloadProfile();
  controller->reloadView();
  EXPECT_EQ(controller->root().profiles, 2);
  EXPECT_EQ(controller->root().views, 1);
  // Held by reference, so the visibility checks below look at the very node the root owns.
  const pf::NodePtr& progress = controller->getSceneRootLayer()->getUpdateProgressNode();
  controller->setMinEnabled(false);
  EXPECT_FALSE(progress->isVisible());
  EXPECT_FALSE(controller->getMinEnabled());
  controller->setMinEnabled(true);
  EXPECT_TRUE(progress->isVisible());
  EXPECT_EQ(controller->getVersionRootLayer()->getProgressRootNode()->getLocalZOrder(), 90);
}

TEST_F(ControllerTest, DialogButtonsWithoutAnAnswerCloseTheirDialog) {
  using Click = std::function<void(ControllerBase&, AlertLayerBase&)>;
  // The three ways to answer a dialog, called directly. Left and right need a button to pass
  // along, while close also accepts none.
  const std::pair<const char*, Click> clicks[] = {
      {"left", [](ControllerBase& c, AlertLayerBase& a) { auto b = std::make_shared<VKButton>(); c.alertDidClickedLeft(a, *b); }},
      {"right", [](ControllerBase& c, AlertLayerBase& a) { auto b = std::make_shared<VKButton>(); c.alertDidClickedRight(a, *b); }},
      {"close", [](ControllerBase& c, AlertLayerBase& a) { c.alertDidClickedClose(a, nullptr); }},
  };
  enter("StoreScene");
  ControllerBase& controller = *runningScene().getController();
  for (const auto& [name, click] : clicks) {
    SCOPED_TRACE(name);
    auto alert = LayerBase::create<AlertLayerBase>();
    controller.getAlertRootLayer()->addChild(alert);
    click(controller, *alert);
    // The flag is set at once, but the dialog keeps its parent until the hide has run, which the
    // next step covers.
    EXPECT_TRUE(alert->getHiding());
    step(0.2f);
    EXPECT_EQ(alert->getParent(), nullptr);
  }
}

// The tolerance absorbs the float rounding that piles up when a move is cut into several steps.
void expectAt(const pf::Node& node, const pf::Vec2& point) {
  EXPECT_NEAR(node.getPosition().x, point.x, 0.01);
  EXPECT_NEAR(node.getPosition().y, point.y, 0.01);
}

TEST_F(ControllerTest, TheShakeRunsAPresetPathScaledByElevenInATenthOfASecond) {
  // The starting point is left out, so each row lists the three points still to be reached. Each
  // row ends at the origin, so the next preset starts from rest.
  const std::vector<std::vector<pf::Vec2>> presets = {
      {{-11, 11}, {0, 11}, {0, 0}},
      {{11, 11}, {-11, 0}, {0, 0}},
      {{11, -11}, {-11, 11}, {0, 0}},
  };
  enter("StoreScene");
  ControllerBase& controller = *runningScene().getController();
  for (int preset = 0; preset < 3; ++preset) {
    SCOPED_TRACE(preset);
    pf::setRandom(std::make_shared<FixedDraw>(preset));
    ScreenShake(controller).shakeAction();
    // Four points, three equal stretches: the path meets each point on its third of the time.
    for (const pf::Vec2& point : presets[preset]) {
      step(0.1f / 3);
      expectAt(controller, point);
    }
    // Goes well past the end of the path to show that the controller stays at rest and the shake
    // does not repeat.
    step(0.1f);
    expectAt(controller, {0, 0});
  }
}

TEST_F(ControllerTest, TheShakeTakesTheCallersPathAndScalesItInPlace) {
  enter("StoreScene");
  ControllerBase& controller = *runningScene().getController();
  bool delayedCallRan = false;
  // Due after 0.05 seconds, so the step of 0.1 below would certainly run it if the shake left
  // other actions alone.
  controller.runAction(pf::Sequence::create({pf::DelayTime::create(0.05f), pf::CallFunc::create([&] { delayedCallRan = true; })}));
  pf::Table params = {{"time", 0.2}, {"strength", 1}, {"offPosList", {{{"x", 0}, {"y", 0}}, {{"x", 5}, {"y", -2}}}}};
  ScreenShake(controller).shakeAction(params);
  // A strength of 1 doubles each offset here: (5, -2) becomes (10, -4). The caller's own table
  // holds the result, so it no longer has the values that were passed in.
  EXPECT_EQ(params["offPosList"], pf::Table({{{"x", 0}, {"y", 0}}, {{"x", 10}, {"y", -4}}}));
  step(0.1f);
  EXPECT_FALSE(delayedCallRan) << "the shake stops what ran on the controller";
  step(0.1f);
  // The path ends where its last point says; the controller is not moved back to the origin
  // afterwards.
  expectAt(controller, {10, -4});

  struct Case {
    const char* name;
    pf::Table list;
  };
  // Lists that give no usable path. Neither one falls back to a preset, which would end at the
  // origin instead of staying at (10, -4).
  const Case stills[] = {
      {"a point without y", {{{"x", 0}, {"y", 0}}, {{"x", 3}}}},
      {"an empty list", pf::Table::array()},
  };
  for (const Case& c : stills) {
    SCOPED_TRACE(c.name);
    pf::Table still = {{"offPosList", c.list}};
    ScreenShake(controller).shakeAction(still);
    step(0.2f);
    expectAt(controller, {10, -4});
  }
}

TEST_F(ControllerTest, TheRunningScreenShakeMovesTheCurrentScreen) {
  enter("StoreScene");
  ControllerBase& controller = *runningScene().getController();
  pf::Table params = {{"time", 0.1}, {"strength", 1}, {"offPosList", {{{"x", 0}, {"y", 0}}, {{"x", 3}, {"y", -2}}}}};
  // No controller is passed: the shake finds the current screen itself. Doubling (3, -2) gives the
  // (6, -4) checked below.
  ScreenShake::shakeRunningScreen(params);
  step(0.2f);
  expectAt(controller, {6, -4});
}

TEST_F(ControllerTest, TheSixteenComponentsAreAttachedInOrder) {
  auto controller = ControllerBase::create();
  std::vector<std::string> names;
  for (const auto& component : controller->getComponents()) {
    names.push_back(component->getName());
    EXPECT_EQ(&component->getController(), controller.get());
  }
  // The order is part of the behaviour, since an operation goes to the first component that offers
  // it.
  const std::vector<std::string> expected = {
      "ActionProtocal",         "ProfileNodeProtocal",         "GoodsPayAlertProtocal", "GoodsBuyAlertProtocal",
      "AlertLayerProtocal",     "SceneProtocal",               "PayProtocal",           "AchievementCompleteProtocal",
      "TitleCompleteProtocal",  "ConnectProtocal",             "RankmatchAlertProtocal", "PlayerInfoProtocal",
      "ShareComponent",         "RewardComponent",             "ArenaTeamComponent",    "FriendComponent"};
  EXPECT_EQ(names, expected);
}

// A screen that attaches a second scene-history component after the base's, and one that answers
// the history itself.
struct CountingScenes : SceneProtocal {
  void clearAllScene() override { ++clears; }
  int clears = 0;
};
struct WithSecondHistory : ControllerBase {
  void initComponent(const pf::Table& params) override {
    // The base has to attach its components first. Its own history component then comes before the
    // counting one, which ends up last in the list.
    ControllerBase::initComponent(params);
    addComponent(std::make_unique<CountingScenes>());
  }
};
struct OwnHistory : WithSecondHistory {
  void clearAllScene() override { ++ownClears; }
  int ownClears = 0;
};

TEST_F(ControllerTest, AnOperationRunsTheClassesOwnVersionElseTheFirstComponentOffersIt) {
  auto second = ControllerBase::create<WithSecondHistory>();
  // Relies on the counting component being the last one attached. The cast gives null for any
  // other type, and the assertion stops the test there.
  auto* counting = dynamic_cast<CountingScenes*>(second->getComponents().back().get());
  ASSERT_NE(counting, nullptr);
  second->didShowScene("StoreScene");
  second->clearAllScene();
  // The history is static and shared by all controllers, so an empty list shows that the base's
  // component did the work, while the count of 0 shows that dispatch stopped there.
  EXPECT_TRUE(SceneProtocal::getSceneHistory().empty()) << "the base's component answered";
  EXPECT_EQ(counting->clears, 0);

  auto own = ControllerBase::create<OwnHistory>();
  own->didShowScene("StoreScene");
  own->clearAllScene();
  EXPECT_EQ(own->ownClears, 1);
  // The controller's own version runs instead of any component, so the entry added just before
  // survives. It stands alone because the first half emptied the shared history.
  EXPECT_EQ(SceneProtocal::getSceneHistory(), std::vector<std::string>{"StoreScene"});
}

}  // namespace
}  // namespace mj
