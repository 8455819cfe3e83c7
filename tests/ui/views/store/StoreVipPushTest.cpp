// The store's VIP bar over the real socket: the server's VIP point push, heard from the start, reaches
// the open store through the VIP model.
#include <gtest/gtest.h>

#include "services/models/store/StoreTabData.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/controllers/StoreController.h"
#include "ui/scenes/StoreScene.h"
#include "ui/views/store/StoreRootLayer.h"
#include "ui/views/store/StoreVipInfoNode.h"
#include "support/ResourcePaths.h"

namespace mj::fixture {
namespace {

class StoreVipPushTest : public LoginScreenFixture {
 protected:
  void SetUp() override {
    LoginScreenFixture::SetUp();
    testsupport::useSourceResources();  // the VIP level tables
    services->login = true;
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(app_->enterScene("StoreScene", GameApp::Args{pf::Table{{"tabId", StoreTabId::kGold}}}, "", 0));
    ASSERT_TRUE(framesUntil([] { return store() != nullptr; }));
    frames(0.5);
  }
  static StoreController* store() {
    auto* scene = running<StoreScene>();
    return scene ? dynamic_cast<StoreController*>(scene->getController().get()) : nullptr;
  }
  static std::string vipLine() { return store()->getStoreRootLayer()->getVipInfoNode()->getCurLabel()->getString(); }
};

TEST_F(StoreVipPushTest, APointPushRaisesTheOpenStoresVipBar) {
  EXPECT_EQ(vipLine(), "当前VIP0购买金币");
  server->push("on_usr_vip_point_change", {{"vipLevel", 1}, {"vipPoint", 40}, {"addVipLevel", 1}, {"addVipPoint", 40}});
  EXPECT_TRUE(framesUntil([] { return vipLine() == "当前VIP1购买金币"; })) << vipLine();
}

}  // namespace
}  // namespace mj::fixture
