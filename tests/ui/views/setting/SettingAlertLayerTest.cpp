/*
 * Drives the settings window over the store scene: opens it through the alert openers, taps its
 * tabs, flips its switches and reads back panels, stored values and sounds. A tapped menu cell
 * decides which panel is visible, and the tab last shown is remembered outside the window, so the
 * next window opens on it. That memory and the audio manager outlive a window, which is why the
 * fixture resets both before and after each test. The About and questions pages are also built
 * alone, without a window around them.
 */
#include "ui/views/setting/SettingAlertLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/fromExcel/QaaConfig.h"
#include "services/configs/fromExcel/SettingTabConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "services/models/setting/SettingManager.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/AudioManager.h"
#include "services/configs/PlatformConfig.h"
#include "platform/audio/AudioEngine.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "ui/views/system/ServiceProtocolAlertLayer.h"
#include "support/ResourcePaths.h"
#include "support/Screenshot.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {
namespace {

// A phone whose store kind and native version the test chooses.
class StorePhone : public AppMiddleManager {
 public:
  // Tests change these through the fixture's pointer before they create a page, because the About
  // page takes its buttons and version line from them when it is built.
  bool appStore = false;
  std::string version = "2.10.1";
  bool app_isAppStore() override { return appStore; }
  std::string device_getVersion() override { return version; }
};

class SettingAlertLayerTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // The resource folder is chosen before the tables reload, so that they are read from it.
    testsupport::useSourceResources();
    SettingTabConfig().reload();
    QaaConfig().reload();
    auto bridge = std::make_unique<StorePhone>();
    // Taken before the move gives the bridge away. The pointer owns nothing and serves only to
    // change the phone's answers.
    phone_ = bridge.get();
    setAppMiddleMgr(std::move(bridge));
    gMgr().getUserDefaultManager();
    SettingAlertLayer::setMarkTabId(kSetting);
    AudioManager::reset();
    // Attached after the audio reset and before the scene is entered, so sounds made on the way in
    // are recorded as well; a test that counts clicks has to clear the list first.
    gAudioMgr().setEffectListener([this](const std::string& name) { effects_.push_back(name); });
    enter("StoreScene");
    settle();
  }
  void TearDown() override {
    // The listener holds the fixture's address, so it goes before the fixture does; an effect
    // played later would otherwise write into a destroyed list.
    gAudioMgr().setEffectListener(nullptr);
    AudioManager::reset();
    AlertViewRegistry::reset();
    SettingAlertLayer::setMarkTabId(kSetting);
    SceneFixture::TearDown();
  }
  AlertRootLayer& alerts() { return *app_->getController()->getAlertRootLayer(); }
  std::shared_ptr<SettingAlertLayer> open() {
    SystemAlertOpeners(alerts()).showSettingAlertLayer(pf::Table::object());
    // The newest alert is the last in the array. The check below is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value.
    auto window = std::dynamic_pointer_cast<SettingAlertLayer>(alerts().getAlertArr().back());
    EXPECT_NE(window, nullptr);
    for (int i = 0; i < 5; ++i) step(1.0f / 60);  // the menu's cells, one a frame
    return window;
  }
  void closeAll() {
    alerts().popAllAlertLayer(true);
    settle();
  }
  static std::vector<std::string> tabNames(const SettingAlertLayer& window) {
    std::vector<std::string> names;
    for (const auto& tab : window.getTabMenu()->getTabs()) names.push_back(tab->getName());
    return names;
  }
  // The tab cell of the menu with that id, as the grid made it.
  static SettingTabCell* cellOf(const SettingAlertLayer& window, int tabId) {
    const auto& grid = *window.getTabMenu()->getGrid();
    // Grid cells are numbered from 1, so the loop runs up to and including the cell count. Cells
    // of another type or without data are passed over.
    for (int i = 1; i <= grid.getCellNumber(); ++i) {
      auto* cell = dynamic_cast<SettingTabCell*>(grid.getCell(i).get());
      if (cell && cell->getData() && cell->getData()->getTId() == tabId) return cell;
    }
    return nullptr;
  }

  StorePhone* phone_ = nullptr;
  std::vector<std::string> effects_;
};

// "mjOpen" for this version drops the About tab; the list is rebuilt when the parameters change.
TEST_F(SettingAlertLayerTest, TheAboutTabFollowsTheOnlineParameter) {
  auto window = open();
  EXPECT_EQ(tabNames(*window), (std::vector<std::string>{"系统设置", "常见问题", "关    于"}));
  closeAll();
  VKData()[kOpenTestConfig] = true;
  VKData()[kTestConfig] = {{kConfigMjOpen, true}};
  // The two values above only change the stored parameters; this call makes the manager rebuild
  // its tab list, and the window opened afterwards reads the new one.
  gMgr().getSettingManager()->didUpdateConfig("");
  window = open();
  EXPECT_EQ(tabNames(*window), (std::vector<std::string>{"系统设置", "常见问题"}));
  EXPECT_EQ(cellOf(*window, kAbout), nullptr);
}

// The window opens on the tab last shown in this run, with its cell selected and raised; tapping
// the shown tab again changes nothing.
TEST_F(SettingAlertLayerTest, ReopeningShowsTheLastTabShown) {
  auto window = open();
  EXPECT_EQ(window->getShownPanel(), window->getSettingLayer().get());
  EXPECT_TRUE(window->getSettingLayer()->isVisible());
  EXPECT_FALSE(window->getProblemsLayer()->isVisible());
  SettingTabCell* problems = cellOf(*window, kProblems);
  ASSERT_NE(problems, nullptr);
  window->getTabMenu()->cellOnClicked(*problems);
  EXPECT_EQ(window->getShownPanel(), window->getProblemsLayer().get());
  EXPECT_FALSE(window->getSettingLayer()->isVisible());
  EXPECT_EQ(problems->getLocalZOrder(), SettingTabMenuNode::kChosenZ);
  EXPECT_EQ(cellOf(*window, kSetting)->getLocalZOrder(), SettingTabMenuNode::kRestingZ);
  window->getProblemsLayer()->setVisible(false);  // a second tap must not show it again
  window->getTabMenu()->cellOnClicked(*problems);
  EXPECT_FALSE(window->getProblemsLayer()->isVisible());
  // The cell pointer above belongs to the closed window's menu and must not be used from here on.
  // The next window is a new object, so its tab can only come from the remembered id.
  closeAll();

  window = open();
  EXPECT_EQ(window->getSelectedTabId(), kProblems);
  EXPECT_EQ(window->getShownPanel(), window->getProblemsLayer().get());
  ASSERT_NE(window->getTabMenu()->getSelectedTabCell(), nullptr);
  EXPECT_EQ(window->getTabMenu()->getSelectedTabCell()->getData()->getTId(), kProblems);
  EXPECT_TRUE(window->backKeyOnClicked());
}

// Each switch writes its key and saves it; off and on again leaves "on" in the file. The effects
// switch plays the click once it is on, and only then.
TEST_F(SettingAlertLayerTest, EverySwitchIsStoredAndSaved) {
  auto window = open();
  const auto& page = *window->getSettingLayer();
  struct Case {
    VKSwitchButtonPtr button;
    const char* key;
  };
  for (const Case& c : {Case{page.getMusicSwitch(), kBgMusicState}, Case{page.getSoundSwitch(), kSoundState},
                        Case{page.getChatSwitch(), kChatState}, Case{page.getDiscardSwitch(), kClickDiscard}}) {
    SCOPED_TRACE(c.key);
    ASSERT_NE(c.button, nullptr);
    const bool start = c.button->getOn();
    // Starts from whatever is stored, so the order is off, on for a switch that was on, and on,
    // off for one that was off. Both end at the starting value.
    for (bool on : {!start, start}) {
      c.button->setOn(on);
      // The handler is called directly with the storage key as the switch's name; this is the call
      // under test, while setOn only keeps the button in step.
      window->getSettingLayer()->switchDidChangedValue(c.key, on);
      EXPECT_EQ(VKData()[c.key], on);
    }
    // Lets the pending save run. The next check loads the file itself, so a value that is right in
    // memory alone does not pass.
    step(0.2f);
    EXPECT_FALSE(VKDataState()->isSavePending());
    EXPECT_EQ((*VKDataState()->load())[c.key], start) << "the value switched back to is in the file";
  }
  // The loop above has switched the sound on once already, so its click is dropped before
  // counting.
  effects_.clear();
  window->getSettingLayer()->switchDidChangedValue(kSoundState, false);
  EXPECT_TRUE(effects_.empty());
  window->getSettingLayer()->switchDidChangedValue(kSoundState, true);
  EXPECT_EQ(effects_, std::vector<std::string>{"sound/click.mp3"});
}

// The switches act on the sounds of the package: music off pauses the screen's loop and on plays
// it again; effects off leave the click silent.
TEST_F(SettingAlertLayerTest, TheSwitchesSilenceAndRestoreThePackagesSounds) {
  auto& engine = pf::AudioEngine::getInstance();
  ASSERT_TRUE(engine.isAvailable()) << "the dummy audio driver must open";
  // Stored before the scene is entered again, so that the hall loop starts with music on whatever
  // the value was.
  setValue(kBgMusicState, true);
  enter("StoreScene");
  settle();
  ASSERT_TRUE(engine.isMusicPlaying()) << "the hall loop sounds";
  auto window = open();
  auto& page = *window->getSettingLayer();
  page.switchDidChangedValue(kBgMusicState, false);
  EXPECT_FALSE(engine.isMusicPlaying());
  page.switchDidChangedValue(kBgMusicState, true);
  EXPECT_TRUE(engine.isMusicPlaying());

  const std::string click = std::string("sound/click.") + kAudioFileSuffix;
  page.switchDidChangedValue(kSoundState, false);
  // An empty result could also mean a missing file; the same name playing once the switch is on
  // rules that out.
  EXPECT_EQ(gAudioMgr().playEffect(click), std::nullopt);
  page.switchDidChangedValue(kSoundState, true);
  EXPECT_NE(gAudioMgr().playEffect(click), std::nullopt) << "the click is in the package";
}

// The About page: an app-store build has only the terms button, in the first place; the version
// line falls back to 0.0 when the phone gives no version.
TEST_F(SettingAlertLayerTest, TheAboutPageFollowsTheBuild) {
  struct Case {
    bool appStore;
    std::string version;
    bool checkUpdate;
    const char* line;
  };
  const std::string res = std::to_string(gAppMiddleMgr().getResVersion());
  for (const Case& c : {Case{false, "2.10.1", true, "版本号: 2.10.1    资源号: "}, Case{true, "", false, "版本号: 0.0    资源号: "}}) {
    SCOPED_TRACE(c.line);
    phone_->appStore = c.appStore;
    phone_->version = c.version;
    auto page = AboutLayer::create();
    EXPECT_EQ(page->getCheckUpdateButton() != nullptr, c.checkUpdate);
    ASSERT_NE(page->getServiceProtocolButton(), nullptr);
    EXPECT_EQ(page->getVersionLabel()->getString(), c.line + res);
    // Read while the phone still has this case's build. Below, the store flag is turned off and a
    // second page shows where the update button stands, which is the place the terms button must
    // have taken.
    const float firstY = AboutLayer::create()->getServiceProtocolButton()->getPositionY();
    if (!c.checkUpdate) {
      phone_->appStore = false;
      auto both = AboutLayer::create();
      EXPECT_FLOAT_EQ(firstY, both->getCheckUpdateButton()->getPositionY()) << "in the place of the update check";
    }
    EXPECT_LT(page->getInfoNode()->getPositionX(), page->getContentSize().width / 2) << "beside the buttons";
  }
}

TEST_F(SettingAlertLayerTest, TheTermsButtonOpensTheTerms) {
  auto window = open();
  window->showView(kAbout);
  window->onAboutServiceProtocolClicked();
  EXPECT_NE(std::dynamic_pointer_cast<ServiceProtocolAlertLayer>(alerts().getAlertArr().back()), nullptr);
}

// All fourteen questions in one column of 90 + 120 points a row, the first at its top.
TEST_F(SettingAlertLayerTest, TheQuestionsColumnHasAFixedHeight) {
  ASSERT_EQ(QaaConfig().get().rows().size(), 14u);
  auto page = ProblemsLayer::create();
  // The height is 90 once plus 120 for each of the fourteen rows: 90 + 14 × 120 = 1770.
  EXPECT_FLOAT_EQ(page->getColumn()->getContentSize().height, 1770);
  EXPECT_FLOAT_EQ(page->getScrollView()->getInnerContainerSize().height, 1770);
  const auto& children = page->getColumn()->getChildren();
  // Two children for each question, 14 × 2 = 28, with the first question's heading in front. The
  // rfind below, started at 0, tests that its text begins with the number.
  ASSERT_EQ(children.size(), 28u);
  auto first = std::dynamic_pointer_cast<pf::Label>(children.front());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getString().rfind("一、", 0), 0u);
  EXPECT_FLOAT_EQ(first->getPositionY(), 1770);
  const float area = page->getScrollView()->getContentSize().height;
  // The inner container is placed by its bottom edge, so a view 500 high would need -1270 to bring
  // the top of the column level with its own top.
  EXPECT_FLOAT_EQ(page->getScrollView()->getInnerContainerPosition().y, area - 1770) << "scrolled to the top";
}

// The pages are compared with each other, not with reference pictures, so a changed design passes
// as long as the three tabs stay distinct.
TEST_F(SettingAlertLayerTest, EachTabLooksAsDesigned) {
  auto window = open();
  std::vector<pf::Image> shots;
  for (const auto& [tabId, name] : {std::pair{kSetting, "settings_tab_system"}, std::pair{kProblems, "settings_tab_questions"},
                                    std::pair{kAbout, "settings_tab_about"}}) {
    window->getTabMenu()->cellOnClicked(*cellOf(*window, tabId));
    settle();
    shots.push_back(testsupport::screenshot(name));
  }
  // Each tab draws a page of its own in the window.
  for (std::size_t i = 0; i < shots.size(); ++i)
    for (std::size_t j = i + 1; j < shots.size(); ++j)
      EXPECT_GT(testsupport::differingShare(shots[i], shots[j]), 0.02) << "tabs " << i << " and " << j;
}

}  // namespace
}  // namespace mj
