// The lobby's side of the privilege dialog: opening it from the privilege button, its buttons'
// answers and the start-up chain's automatic opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/customized/CustomizedSignData.h"
#include "services/models/item/ItemManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/st/STManager.h"
#include "services/utils/AppMiddleManager.h"
#include "platform/files/FileUtils.h"
#include "support/HomeFixture.h"
#include "support/DrawnOpacity.h"
#include "support/Placeholders.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/controllers/HomeStartAlerts.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/activity/SignCellInfoLayer.h"
#include "ui/views/customized/CustomizedSignAlertLayer.h"
#include "ui/views/customized/CustomizedSignHelpLayer.h"
#include "ui/views/customized/CustomizedViews.h"
#include "ui/views/home/HomeRootLayer.h"

namespace mj {
namespace {

// The privilege switch on.
struct PrivilegeOn : CustomizedManager {
  bool isTeQuanOpen() override { return true; }
};

// The device's game centre: whether it opens, and how often it was asked.
struct CentreBridge : AppMiddleManager {
  bool opens = false;
  int asked = 0;
  bool customized_openGameCenter() override {
    ++asked;
    return opens;
  }
};

class CustomizedSignLobbyTest : public testsupport::HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    gMgr().registerFactory<PrivilegeOn, CustomizedManager>(kCustomizedManagerPath);
    passTutorial();
    markLoggedIn();
    setProfile(50000);
    auto made = std::make_unique<CentreBridge>();
    bridge = made.get();
    setAppMiddleMgr(std::move(made));
    HomeStartAlerts::resetDidShowCustomizedToast();
    gMgr().getItemManager()->setItemConfig(
        pf::Table::parse(pf::FileUtils::getInstance().getStringFromFile("config/ItemConfig.json")));
    enter("HomeScene");
    settle();
    alerts().popAllAlertLayer(true);
    settle();
  }
  void TearDown() override {
    HomeStartAlerts::resetDidShowCustomizedToast();
    HomeFixture::TearDown();
    setAppMiddleMgr(nullptr);
  }
  static void holdSign(bool enableAward, bool fromCentre, const std::string& resVer = CustomizedManager::getResVer()) {
    auto customized = gMgr().getCustomizedManager();
    customized->setCustomizedSignData(CustomizedSignData::create(
        {{"resVer", resVer}, {"enableAward", enableAward}, {"items", {{{"id", 101}, {"count", 2000}}}}}));
    customized->setIsLaunchFromCenter(fromCentre);
  }
  static HomeRootLayer& root() { return *home().getHomeRootLayer(); }
  static AlertRootLayer& alerts() { return *home().getAlertRootLayer(); }
  static const VKButtonPtr& button() { return root().getPrivilegeButton(); }
  static void frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 64) step(1.0f / 64);
  }
  template <class Dialog>
  static std::shared_ptr<Dialog> shown() {
    for (const auto& alert : alerts().getAlertArr()) {
      auto found = std::dynamic_pointer_cast<Dialog>(alert);
      if (found && !found->getHiding()) return found;
    }
    return nullptr;
  }
  static std::vector<std::string> toasts() { return testsupport::toastTexts(home()); }
  static long toastCount(const std::string& text) {
    const auto all = toasts();
    return std::count(all.begin(), all.end(), text);
  }
  static bool toasted(const std::string& text) { return toastCount(text) > 0; }
  // The privilege button tapped and the dialog's opening over.
  static std::shared_ptr<CustomizedSignAlertLayer> tapPrivilege() {
    testsupport::tap(*button());
    frames(0.25);
    return shown<CustomizedSignAlertLayer>();
  }

  CentreBridge* bridge = nullptr;
};

// The button gives way to the dialog, which grows out of it and answers to the lobby; confirm and
// close bring the button back 0.1 s later while the dialog shrinks away.
TEST_F(CustomizedSignLobbyTest, TheButtonOpensTheDialogAndConfirmOrCloseBringItBack) {
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "confirm" : "close");
    holdSign(false, true);
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(testsupport::drawnPlaceholders(*button()).empty());
    if (confirm) testsupport::screenshot("privilege_button_home");
    const pf::Vec2 growPoint = button()->convertToWorldSpace(pf::Vec2(50, 50));
    auto dialog = tapPrivilege();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(button()->isVisible());
    EXPECT_FALSE(gMgr().getCustomizedManager()->getNeedAutoShow());
    EXPECT_EQ(dialog->getTarget().get(), static_cast<ViewTarget*>(&root()));
    const pf::Vec2 anchor = dialog->getRootNode()->getPosition();
    EXPECT_NEAR(anchor.x, growPoint.x, 0.5);
    EXPECT_NEAR(anchor.y, growPoint.y, 0.5);
    if (confirm) dialog->confirmOnClicked();
    else dialog->closeOnClicked();
    EXPECT_TRUE(dialog->getHiding());
    frames(0.05);
    EXPECT_FALSE(button()->isVisible()) << "not before 0.1 s";
    frames(0.1);
    EXPECT_TRUE(button()->isVisible());
    gMgr().getCustomizedManager()->setNeedAutoShow(true);
  }
}

// What the lobby shows instead of the dialog: no sign state yet, other privilege resources, a
// failing network check.
// On entering the home screen the button and its red point come up together over 0.5 s, also when
// the red point is refreshed meanwhile.
TEST_F(CustomizedSignLobbyTest, TheButtonAndItsRedPointFadeInTogether) {
  holdSign(true, false);
  enter("HomeScene");
  step(1.0f / 64);
  ASSERT_NE(button(), nullptr);
  ASSERT_TRUE(root().getPrivilegeRedPoint()->isVisible());
  EXPECT_LE(testsupport::drawnOpacityRange(*button()).second, 32) << "hidden as the screen enters";
  frames(0.25);
  root().reloadPrivilegeRedPoint();  // an answer arriving during the fade
  const auto [low, high] = testsupport::drawnOpacityRange(*button());
  EXPECT_GT(low, 100) << "halfway every part is half drawn";
  EXPECT_LT(high, 155);
  frames(0.3);
  EXPECT_EQ(testsupport::drawnOpacityRange(*button()), std::make_pair(255, 255));
}

TEST_F(CustomizedSignLobbyTest, WithoutCurrentSignStateNoDialogOpens) {
  gMgr().getCustomizedManager()->setCustomizedSignData(nullptr);
  EXPECT_EQ(tapPrivilege(), nullptr);
  EXPECT_TRUE(toasted("正在获取信息..."));

  holdSign(true, false, "0.9");
  EXPECT_EQ(tapPrivilege(), nullptr);
  EXPECT_TRUE(toasted("正在更新OPPO特权..."));
  EXPECT_TRUE(button()->isVisible());
  EXPECT_TRUE(gMgr().getCustomizedManager()->getNeedAutoShow());
}

// The tap reports whether no resource update is due and whether today's award is already taken.
TEST_F(CustomizedSignLobbyTest, TheTapReportsWhetherTodaysAwardIsAlreadyTaken) {
  // With the sender running the events wait in the queue for its next round.
  gMgr().getSTManager()->startSendEventScheduler();
  struct Case {
    const char* name;
    std::optional<bool> enableAward;  // none: no sign-in data yet
    std::string flags;
  };
  const Case cases[] = {
      {"award open", true, "true;false"}, {"award taken", false, "true;true"}, {"no sign-in data", std::nullopt, "true;false"}};
  for (const Case& c : cases) {
    if (c.enableAward) holdSign(*c.enableAward, false);
    else gMgr().getCustomizedManager()->setCustomizedSignData(nullptr);
    alerts().popAllAlertLayer(true);
    frames(0.25);
    button()->setVisible(true);
    testsupport::tap(*button());
    std::optional<std::string> label;
    for (const auto& event : gMgr().getSTManager()->getAllEvent()) {
      if (event.id == 159) label = event.label;
    }
    ASSERT_TRUE(label) << c.name;
    // The queue puts the player's gold in front of the flags.
    EXPECT_EQ(label->substr(label->find(';') + 1), c.flags) << c.name;
  }
}

TEST_F(CustomizedSignLobbyTest, AFailingNetworkCheckOpensNothing) {
  holdSign(true, false);
  services_->login = false;
  gMgr().getLoginManager()->setIsLogin(false);
  EXPECT_EQ(root().showCustomizedSignAwardAlert(false), nullptr);
  frames(0.25);
  EXPECT_EQ(shown<CustomizedSignAlertLayer>(), nullptr);
  EXPECT_TRUE(button()->isVisible());
}

// The game centre that opens takes the dialog away at once; a missing one leaves it and says so.
TEST_F(CustomizedSignLobbyTest, GoingToTheCentreClosesOnlyWhenItOpens) {
  for (const bool opens : {false, true}) {
    SCOPED_TRACE(opens ? "opens" : "missing");
    bridge->opens = opens;
    holdSign(true, false);
    auto dialog = tapPrivilege();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->getGotoGroup()->isVisible());
    const long missingToasts = toastCount("请先安装OPPO游戏中心");
    EXPECT_TRUE(root().getPrivilegeRedPoint()->isVisible()) << "award open, not from the centre";
    testsupport::tap(*dialog->getGotoButton());
    frames(0.02);
    EXPECT_EQ(dialog->getHiding(), opens);
    EXPECT_EQ(button()->isVisible(), opens);
    EXPECT_EQ(toastCount("请先安装OPPO游戏中心") - missingToasts, opens ? 0 : 1);
    if (!opens) {
      EXPECT_EQ(shown<CustomizedSignAlertLayer>(), dialog) << "the dialog stays";
      alerts().popAllAlertLayer(true);
      frames(0.3);
    }
  }
  EXPECT_EQ(bridge->asked, 2);
}

// The rules open over the dialog; the lobby has no close answer for them, so they close
// themselves and the privilege dialog stays.
TEST_F(CustomizedSignLobbyTest, TheRulesOpenOverTheDialogAndCloseThemselves) {
  holdSign(true, true);
  auto dialog = tapPrivilege();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->getRuleButton(), nullptr);
  testsupport::tap(*dialog->getRuleButton());
  frames(0.25);
  auto help = shown<CustomizedSignHelpLayer>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->getTarget().get(), static_cast<ViewTarget*>(&root()));
  ASSERT_NE(help->getFrameNode()->getCloseBtn(), nullptr);
  testsupport::tap(*help->getFrameNode()->getCloseBtn());
  frames(0.2);
  EXPECT_EQ(shown<CustomizedSignHelpLayer>(), nullptr);
  EXPECT_EQ(shown<CustomizedSignAlertLayer>(), dialog);
}

// The start-up chain opens the dialog by itself only from the centre with the award open;
// otherwise it reminds the player once a run for 4 s.
TEST_F(CustomizedSignLobbyTest, TheStartUpChainOpensFromTheCentreElseRemindsOnce) {
  HomeStartAlerts chain(home());
  holdSign(true, false);
  EXPECT_EQ(chain.autoShowCustomizedSign(), std::nullopt);
  EXPECT_EQ(shown<CustomizedSignAlertLayer>(), nullptr);
  const std::string reminder = "主人，从OPPO游戏中心启动游戏可领取OPPO特权奖励哦！";
  EXPECT_TRUE(toasted(reminder));
  frames(4.5);
  EXPECT_FALSE(toasted(reminder)) << "gone after 4 s";
  EXPECT_EQ(chain.autoShowCustomizedSign(), std::nullopt);
  EXPECT_FALSE(toasted(reminder)) << "once a run";

  holdSign(false, true);
  EXPECT_EQ(chain.autoShowCustomizedSign(), std::nullopt) << "today's award is gone";
  holdSign(true, true);
  EXPECT_EQ(chain.autoShowCustomizedSign(), true);
  frames(0.25);
  auto dialog = shown<CustomizedSignAlertLayer>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->getIsAuto());
  EXPECT_EQ(dialog->getState(), CustomizedSignAlertLayer::State::kTaking);
  EXPECT_EQ(chain.autoShowCustomizedSign(), std::nullopt) << "the flag was cleared";
}

}  // namespace
}  // namespace mj
