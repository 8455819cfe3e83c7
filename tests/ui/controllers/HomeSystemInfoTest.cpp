// The home screen on the server's push of the player's system information, against the loopback
// server: the halls' online counts are asked for again.
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/models/user/UserManager.h"
#include "services/network/ProtoConfig.h"
#include "ui/controllers/HomeController.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/scenes/SceneBase.h"

namespace mj::fixture {
namespace {

class HomeSystemInfoTest : public LoginScreenFixture {
 protected:
  void SetUp() override {
    LoginScreenFixture::SetUp();
    logInWithProfile();
  }
  std::size_t countsAsked() const { return server->receivedNamed(EVENT_RESPONSE_HALL_ONLINE_NUM).size(); }
};

TEST_F(HomeSystemInfoTest, TheSystemInformationAsksForTheHallsOnlineCountsAgain) {
  ASSERT_TRUE(app_->enterScene("HomeScene", std::nullopt, "", 0));
  ASSERT_TRUE(framesUntil([&] { return countsAsked() == 1; })) << "entering asks once";
  server->push(ON_USER_SYSTEM_INFO, {{"uid", kNewUid}});
  ASSERT_TRUE(framesUntil([&] { return countsAsked() == 2; }));
  EXPECT_EQ(server->receivedNamed(EVENT_RESPONSE_HALL_ONLINE_NUM).back().record["uid"], kNewUid);
}

}  // namespace
}  // namespace mj::fixture
