/*
 * Sets up a logged-in developer client on a plain screen, with scripted server answers, and gives
 * tests the means to drive it and see what it sent. SetUp prepares search paths, clears the tools'
 * static state and attaches the two scripts to the loopback server. A test then calls
 * logInOnPlainScreen before using the screen helpers, which go through the running scene's
 * controller. Taps and opened layers run frames before returning, and the server's record of
 * received messages shows the outcome.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "services/ManagerRegistry.h"
#include "services/models/item/ItemManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackBagScript.h"
#include "support/hall/LoopbackDevTools.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "devtools/TestDevSettings.h"
#include "devtools/TestProtocalLayer.h"
#include "support/SourceTree.h"

namespace mj::fixture {

// A plain screen of a running developer client against the loopback game server, which runs the
// bag and developer-message scripts. Frames run on the virtual clock.
class DevToolsFixture : public LoginScreenFixture {
 public:
  static constexpr int kOwn = static_cast<int>(kNewUid);

 protected:
  void SetUp() override {
    LoginScreenFixture::SetUp();
    // The skip returns from SetUp, so both scripts stay null in a release build. TearDown still
    // runs, and resetting a null pointer does nothing.
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    auto& files = pf::FileUtils::getInstance();
    for (const char* folder : {"", "res/", "res/texture/", "res/image/", "res/image/icon/"}) {
      files.addSearchPath(std::string(MJ_SOURCE_DIR + "/") + folder, true);
    }
    TestDevSettings::reset();
    TestProtocalHttpLayer::resetEntries();
    TestProtocalSocketLayer::resetEntries();
    services->login = true;
    bag = std::make_unique<testsupport::LoopbackBagScript>(*server);
    // The developer script gets a raw pointer to the bag script, so the bag must be made first.
    // The clock lambda reads serverNow at each call, so a test can move the time midway.
    devTools = std::make_unique<testsupport::LoopbackDevTools>(*server, bag.get(), [] { return serverNow; });
  }
  void TearDown() override {
    // Reverse order of creation: the developer script goes before the bag it points to, and both
    // before the base tears down.
    devTools.reset();
    bag.reset();
    TestDevSettings::reset();
    LoginScreenFixture::TearDown();
  }

  // Logged in on a plain screen with the item table read.
  void logInOnPlainScreen() {
    pf::Table rows = pf::Table::parse(pf::FileUtils::getInstance().getStringFromFile("config/ItemConfig.json"));
    gMgr().getItemManager()->setItemConfig(rows);
    // A failed assertion leaves only this function, so a caller that must stop has to check for
    // fatal failures itself.
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(framesUntil([this] { return login().getIsLogin(); }));
    ASSERT_TRUE(app_->enterScene("TitleScene", std::nullopt, "", 0));
    frames(0.3);
    // Toasts from logging in are dropped, so a test sees only its own.
    clearToasts();
  }
  static ControllerBase& controller() { return *running<SceneBase>()->getController(); }
  static AlertRootLayer& alerts() { return *controller().getAlertRootLayer(); }
  template <class Layer>
  std::shared_ptr<Layer> open(std::shared_ptr<Layer> layer) {
    alerts().pushAlertLayer(layer);
    frames(0.3);
    return layer;
  }
  // The text dialogs on the stack, oldest first.
  static std::vector<std::shared_ptr<NormalAlertLayer>> textDialogs() {
    std::vector<std::shared_ptr<NormalAlertLayer>> out;
    for (const auto& alert : alerts().getAlertArr()) {
      if (auto dialog = std::dynamic_pointer_cast<NormalAlertLayer>(alert)) out.push_back(dialog);
    }
    return out;
  }
  static std::vector<std::string> toasts() { return testsupport::toastTexts(controller()); }
  static void clearToasts() { controller().getToastRootLayer()->getStackNode()->removeAllChildren(); }
  void tapOn(const pf::Node& node, double seconds = 0.1) {
    testsupport::tap(node);
    frames(seconds);
  }
  // Counts from the server's whole record, so compare before and after an action.
  std::size_t heard(const char* name) const { return server->receivedNamed(name).size(); }
  pf::Table lastHeard(const char* name) const {
    // An empty table also stands for a message that never came; use heard() to tell the two apart.
    const auto all = server->receivedNamed(name);
    return all.empty() ? pf::Table() : all.back().record;
  }

  // Static, so a value written by one test stays until it is written again.
  static inline std::int64_t serverNow = 1600000000;
  std::unique_ptr<testsupport::LoopbackBagScript> bag;
  std::unique_ptr<testsupport::LoopbackDevTools> devTools;
};

}  // namespace mj::fixture
