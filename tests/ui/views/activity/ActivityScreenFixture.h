/*
 * Gives the activity screen tests a client logged in to the loopback server, plus helpers to open
 * the centre, tap nodes and find dialogs. SetUp attaches the scripted activity and sign-in
 * services to the server, and a test then calls logInOnPlainScreen before it touches the scene,
 * its controller or its alerts. Sign-in state lives both on the server and in the client's sign
 * manager, and setSign writes the two together.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/item/ItemManager.h"
#include "services/models/sign/SignManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackActivities.h"
#include "support/hall/LoopbackSignIn.h"
#include "support/Placeholders.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/views/activity/ActivityAlertLayer.h"
#include "ui/views/activity/ActivityViews.h"
#include "ui/views/reward/RewardViews.h"
#include "ui/views/system/SystemAlertOpeners.h"
#include "support/SourceTree.h"

namespace mj::fixture {

// A plain screen of a running client logged in over the real socket to the loopback game server,
// which runs the activity and sign-in scripts. Frames run on the virtual clock.
class ActivityScreenFixture : public LoginScreenFixture {
 public:
  static constexpr int kOwn = static_cast<int>(kNewUid);

 protected:
  void SetUp() override {
    LoginScreenFixture::SetUp();
    auto& files = pf::FileUtils::getInstance();
    // Lets the client find configs and pictures in the source tree by their short names.
    for (const char* folder : {"", "res/", "res/texture/", "res/image/", "res/image/icon/", "res/equip/"}) {
      files.addSearchPath(std::string(MJ_SOURCE_DIR + "/") + folder, true);
    }
    services->login = true;
    activities = std::make_unique<testsupport::LoopbackActivities>(*server);
    signIn = std::make_unique<testsupport::LoopbackSignIn>(*server);
  }
  void TearDown() override {
    // Both helpers were built on the server, so they are released before the base fixture tears
    // down.
    signIn.reset();
    activities.reset();
    LoginScreenFixture::TearDown();
  }

  // Logged in on the plain screen with the item table read.
  void logInOnPlainScreen() {
    pf::Table rows = pf::Table::parse(pf::FileUtils::getInstance().getStringFromFile("config/ItemConfig.json"));
    // Rows in extraItems must be added before this call; later ones never reach the item manager.
    for (const pf::Table& row : extraItems) rows.push_back(row);
    gMgr().getItemManager()->setItemConfig(rows);
    // A failed ASSERT only returns from this method, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(framesUntil([] { return VKData().contains(kUid); }));
    ASSERT_TRUE(app_->enterScene("TitleScene", std::nullopt, "", 0));
    frames(0.3);
  }
  static ControllerBase& controller() { return *running<SceneBase>()->getController(); }
  static AlertRootLayer& alerts() { return *controller().getAlertRootLayer(); }
  template <class Dialog>
  static std::shared_ptr<Dialog> open() {
    // The first match in the alert list wins, so hide an earlier dialog of the same type before
    // looking for a new one.
    for (const auto& alert : alerts().getAlertArr()) {
      if (auto found = std::dynamic_pointer_cast<Dialog>(alert)) return found;
    }
    return nullptr;
  }
  static std::vector<int> dialogIds() {
    std::vector<int> ids;
    // An alert without an id is listed as -1, which keeps positions in step with the alert list.
    for (const auto& alert : alerts().getAlertArr()) ids.push_back(alert->getId().value_or(-1));
    return ids;
  }
  // The centre opened on the tab and shown.
  std::shared_ptr<ActivityAlertLayer> openCentre(std::optional<int> tab = std::nullopt) {
    SystemAlertOpeners(alerts()).showActivityAlert(false, true, tab ? pf::Table{{"tabId", *tab}} : pf::Table::object());
    frames(0.2);
    return open<ActivityAlertLayer>();
  }
  void tapOn(const pf::Node& node, double seconds = 0.1) {
    testsupport::tap(node);
    frames(seconds);
  }
  // The sign state on both sides.
  void setSign(const testsupport::LoopbackSignIn::State& state) {
    // A test that wants the server to refuse a claim calls signIn->setState afterwards, so that
    // only the server's side changes.
    signIn->setState(kOwn, state);
    gMgr().getSignManager()->updateSignInfo(testsupport::LoopbackSignIn::toTable(state));
  }

  pf::Table extraItems = pf::Table::array();
  std::unique_ptr<testsupport::LoopbackActivities> activities;
  std::unique_ptr<testsupport::LoopbackSignIn> signIn;
};

}  // namespace mj::fixture
