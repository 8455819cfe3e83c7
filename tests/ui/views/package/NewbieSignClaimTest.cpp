#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/models/sign/SignManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/package/NewbieSignAlertLayer.h"
#include "ui/views/package/PackageViews.h"
#include "ui/views/system/SystemAlertOpeners.h"
#include "support/hall/LoopbackSignIn.h"
#include "support/Tap.h"
#include "support/SourceTree.h"

namespace mj::fixture {
namespace {

// The calendar of a logged-in newbie against the loopback game server's sign-in script.
class NewbieSignClaimTest : public LoginScreenFixture {
 protected:
  void SetUp() override {
    LoginScreenFixture::SetUp();
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/");
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");
    script = std::make_unique<testsupport::LoopbackSignIn>(*server);
  }
  void TearDown() override {
    AlertViewRegistry::reset();
    script.reset();
    LoginScreenFixture::TearDown();
  }
  // Logged in on the store screen.
  void logInToStore() {
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(framesUntil([this] { return login().getIsLogin(); }));
    ASSERT_TRUE(app_->enterScene("StoreScene", std::nullopt, "", 0));
    frames(0.2);
  }
  // The calendar opened at the client's sign-in state.
  std::shared_ptr<NewbieSignAlertLayer> openAt(const testsupport::LoopbackSignIn::State& state) {
    gMgr().getSignManager()->updateSignInfo(testsupport::LoopbackSignIn::toTable(state));
    auto* scene = running<SceneBase>();
    auto dialog = std::dynamic_pointer_cast<NewbieSignAlertLayer>(
        SystemAlertOpeners(*scene->getController()->getAlertRootLayer()).showNewbieSignAlert());
    frames(0.1);
    return dialog;
  }
  std::size_t claims() { return server->receivedNamed("user_get_sign_award_new").size(); }

  std::unique_ptr<testsupport::LoopbackSignIn> script;
};

// The tap sends the claim at once; the answer marks today signed and the banner is chosen anew
// (the day-2 banner stays, day 2 is still to come). The stamp stays whatever the answer.
TEST_F(NewbieSignClaimTest, TappingTodaysCellClaimsItsAward) {
  ASSERT_NO_FATAL_FAILURE(logInToStore());
  struct Case {
    const char* what;
    int day;
    bool serverHasIt;  // the server already has today and refuses the claim
  } cases[] = {{"granted", 1, false}, {"refused", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    script->setState(kNewUid, {.signType = 1, .todayIsSigned = c.serverHasIt, .todaySignDay = c.day});
    auto dialog = openAt({.signType = 1, .todayIsSigned = false, .todaySignDay = c.day});
    ASSERT_TRUE(dialog);
    NewbieSignCell& today = *dialog->getCells()[c.day - 1];
    ASSERT_TRUE(today.getGrowNode());
    const std::size_t before = claims();
    testsupport::tap(today);
    EXPECT_TRUE(today.getIsSigned()) << "stamped before any answer";
    ASSERT_TRUE(framesUntil([&] { return claims() == before + 1; }));
    EXPECT_EQ(server->receivedNamed("user_get_sign_award_new").back().record["uid"], kNewUid);
    ASSERT_TRUE(framesUntil([] { return !gMgr().getSignManager()->getIsRequestingSignAward(); }));
    frames(0.3);
    EXPECT_EQ(gMgr().getSignManager()->getTodayIsSigned(), !c.serverHasIt);
    EXPECT_TRUE(today.getIsSigned());
    EXPECT_EQ(dialog->getShownBanner(), "banner_2") << "day 2 still to earn";
    dialog->hide(false);
    frames(0.1);
  }
}

}  // namespace
}  // namespace mj::fixture
