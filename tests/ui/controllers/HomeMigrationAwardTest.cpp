// The account migration's award on the home screen, against the loopback server: the award dialog's
// button asks the server for the award, and the answer opens the dialog of what was gained, or the
// award-failed dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "ui/controllers/HomeController.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/scenes/SceneBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/system/MigrationAlertOpeners.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj::fixture {
namespace {

constexpr const char* kAwardMessage = "oppo_qianyi_get_award";

class HomeMigrationAwardTest : public LoginScreenFixture {
 protected:
  // The start-up dialogs are closed here, since takeAward and isOpen work on whatever the home
  // screen's alert layer holds.
  void SetUp() override {
    LoginScreenFixture::SetUp();
    logInWithProfile();
    ASSERT_TRUE(app_->enterScene("HomeScene", std::nullopt, "", 0));
    frames(1.0);
    home().getAlertRootLayer()->popAllAlertLayer(true);
    frames(0.5);
  }
  // Dereferences the running scene and its controller unchecked, so call it only once SetUp has
  // entered HomeScene.
  static ControllerBase& home() { return *running<SceneBase>()->getController(); }
  std::vector<int> dialogs() { return testsupport::openDialogIds(home()); }
  bool isOpen(int id) {
    const auto ids = dialogs();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  // The award dialog as the home screen shows it to the target build, and its award button pressed.
  void takeAward() {
    // A fatal assertion in this helper leaves only the helper, not the test; the caller's count of
    // requests then stops the test, because no new one arrived.
    auto dialog = MigrationAlertOpeners(*home().getAlertRootLayer()).showQianyiGetAwardAlert("领取迁移奖励");
    ASSERT_NE(dialog, nullptr);
    frames(0.5);
    ASSERT_NE(dialog->getRightButton(), nullptr);
    testsupport::tap(*dialog->getRightButton());
    ASSERT_TRUE(framesUntil([&] { return !server->receivedNamed(kAwardMessage).empty(); }));
    // The wait above ends when the server has the request; this second lets the answer come back
    // and open its dialog before isOpen looks.
    frames(1.0);
  }
};

// All rows run in one login and one home scene, so dialogs, the server's log and the award flag
// carry over from row to row.
TEST_F(HomeMigrationAwardTest, AnAwardGivenOpensWhatWasGainedAndAFailureOffersToAskAgain) {
  struct Case {
    const char* what;
    pf::Table answer;
    std::vector<int> opened;
    std::vector<int> notOpened;
  };
  // A code for an award already taken opens neither dialog, while 500 opens the failed one.
  const Case cases[] = {
      {"given", {{"code", NetCode::OK}, {"items", {{{"id", ItemId::kGold}, {"count", 3000}}}}}, {AlertId::kGainAward},
       {AlertId::kQianyiGetAwardFailed}},
      {"taken before", {{"code", NetCode::USR::HAS_GET_OPPO_MOVE_AWARD}}, {},
       {AlertId::kGainAward, AlertId::kQianyiGetAwardFailed}},
      {"refused", {{"code", 500}}, {AlertId::kQianyiGetAwardFailed}, {AlertId::kGainAward}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, the gained dialog left by the first row would break the second row's notOpened
    // check.
    home().getAlertRootLayer()->popAllAlertLayer(true);
    frames(0.5);
    server->setAnswer(kAwardMessage, c.answer);
    // The log keeps earlier rows' requests, so the check is relative: with 2 logged before the
    // third row, it expects 3.
    const std::size_t asked = server->receivedNamed(kAwardMessage).size();
    takeAward();
    ASSERT_EQ(server->receivedNamed(kAwardMessage).size(), asked + 1);
    EXPECT_EQ(server->receivedNamed(kAwardMessage).back().record["uid"], kNewUid);
    for (int id : c.opened) EXPECT_TRUE(isOpen(id)) << id;
    for (int id : c.notOpened) EXPECT_FALSE(isOpen(id)) << id;
    if (c.answer["code"] == NetCode::OK) {
      frames(2.0);
      testsupport::screenshot("home_migration_award_gained");
    }
  }
  // Read after the refused row, so a failure coming last must leave the flag set.
  EXPECT_TRUE(gMgr().getCustomizedManager()->getQianyiDidAward());
}

}  // namespace
}  // namespace mj::fixture
