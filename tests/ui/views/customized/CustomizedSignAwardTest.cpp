// The privilege award from the login to the next opening, against the loopback game server: the
// login fetches the sign state, an opening in the taking state claims the award, and the answer
// decides what the next opening shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/customized/CustomizedSignData.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackCustomizedSign.h"
#include "ui/controllers/HomeController.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/scenes/SceneBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/customized/CustomizedSignAlertLayer.h"
#include "ui/views/customized/CustomizedViews.h"
#include "ui/views/home/HomeRootLayer.h"

namespace mj::fixture {
namespace {

struct PrivilegeOn : CustomizedManager {
  bool isTeQuanOpen() override { return true; }
};

// An award answer: the code the server is set to, whether the award was closed on the server after
// the info answer, and what the lobby makes of it.
struct AwardCase {
  const char* name;
  int awardCode;
  bool takenBefore;
  bool takenAfter;
  bool failureToast;
};

class CustomizedSignAwardTest : public LoginScreenFixture, public ::testing::WithParamInterface<AwardCase> {
 protected:
  void SetUp() override {
    LoginScreenFixture::SetUp();
    services->login = true;
    gMgr().clearManager(kCustomizedManagerPath);
    gMgr().registerFactory<PrivilegeOn, CustomizedManager>(kCustomizedManagerPath);
    gMgr().getCustomizedManager()->setIsLaunchFromCenter(true);
    sign = std::make_unique<testsupport::LoopbackCustomizedSign>(*server);
  }
  void TearDown() override {
    sign.reset();
    LoginScreenFixture::TearDown();
  }
  static HomeController* home() {
    auto* scene = running<SceneBase>();
    return scene ? dynamic_cast<HomeController*>(scene->getController().get()) : nullptr;
  }
  // Logged in with the sign state held, on the home screen with every start-up dialog closed.
  void logInToHome() {
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(framesUntil([] { return gMgr().getCustomizedManager()->getCustomizedSignData() != nullptr; }));
    ASSERT_TRUE(app_->enterScene("HomeScene", std::nullopt, "", 0));
    frames(0.5);
    ASSERT_NE(home(), nullptr);
    home()->getAlertRootLayer()->popAllAlertLayer(true);
    frames(0.3);
  }
  std::shared_ptr<CustomizedSignAlertLayer> openDialog() {
    auto dialog = std::dynamic_pointer_cast<CustomizedSignAlertLayer>(
        home()->getHomeRootLayer()->showCustomizedSignAwardAlert(false));
    frames(0.3);
    return dialog;
  }
  std::size_t awardRequests() const { return server->receivedNamed("activity_tcp_oppo_get_sign_award").size(); }
  bool toasted(const std::string& text) const {
    const auto all = testsupport::toastTexts(*home());
    return std::find(all.begin(), all.end(), text) != all.end();
  }

  std::unique_ptr<testsupport::LoopbackCustomizedSign> sign;
};

// 200 and 6001 both leave the award taken; another code keeps it open and the lobby says the claim
// failed. The opening dialog already reads as taking either way.
TEST_P(CustomizedSignAwardTest, TheAwardRequestFollowsATakingOpeningAndItsAnswerDecidesTheNext) {
  const AwardCase& c = GetParam();
  sign->setAwardCode(c.awardCode);
  sign->setState(kNewUid, {});
  logInToHome();
  // The server closed today's award after the info answer: its award answer is 6001.
  if (c.takenBefore) sign->setState(kNewUid, {.enableAward = false});
  const std::size_t before = awardRequests();
  auto dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getState(), CustomizedSignAlertLayer::State::kTaking);
  ASSERT_TRUE(framesUntil([&] { return awardRequests() == before + 1; }));
  const pf::Table asked = server->receivedNamed("activity_tcp_oppo_get_sign_award").back().record;
  EXPECT_EQ(asked.value("uid", std::int64_t{0}), kNewUid);
  EXPECT_EQ(asked.value("resVer", std::string()), "1.0");
  frames(0.5);
  EXPECT_EQ(dialog->getAwardLabel()->getString(), "恭喜您获得以下奖励：") << "not refreshed by the answer";
  EXPECT_EQ(toasted("领取失败，请稍后再试"), c.failureToast);
  dialog->confirmOnClicked();
  frames(0.3);

  auto next = openDialog();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->getState(),
            c.takenAfter ? CustomizedSignAlertLayer::State::kTaken : CustomizedSignAlertLayer::State::kTaking);
  frames(0.5);
  EXPECT_EQ(awardRequests(), before + (c.takenAfter ? 1 : 2)) << "only a taking opening claims";
}

INSTANTIATE_TEST_SUITE_P(Answers, CustomizedSignAwardTest,
                         ::testing::Values(AwardCase{"Given", 200, false, true, false},
                                           AwardCase{"TakenElsewhere", 200, true, true, false},
                                           AwardCase{"Refused", 500, false, false, true}),
                         [](const ::testing::TestParamInfo<AwardCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::fixture
