// A timed offer from the login to its end, against the loopback game server on the virtual clock:
// the conditions answer on the home screen arms the carnival, it fires 5 s later, the server's
// trigger answer files it in the storage box and opens its dialog, and the next box answer ends it.
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/package/PackageManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/VKTime.h"
#include "support/LoopbackPackageOffers.h"
#include "ui/controllers/HomeController.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/controllers/components/HomePackageComponent.h"
#include "ui/scenes/SceneBase.h"
#include "ui/uikit/StandInAlertLayer.h"

namespace mj::fixture {
namespace {

using namespace PackageIdConfig;

class HomePackageEndToEnd : public LoginScreenFixture {
 protected:
  static constexpr std::int64_t kOfferSeconds = 20;

  void SetUp() override {
    LoginScreenFixture::SetUp();
    services->login = true;
    offers = std::make_unique<testsupport::LoopbackPackageOffers>(*server, [] { return VKTime::GetCurrentTime(); });
    offers->setOfferSeconds(kOfferSeconds);
    // Paid once before, 2000 gold, registered years ago, no relief: fit for the carnival.
    offers->setProfile({{"totalPay", 1200}, {"countPayTimes", 1}, {"countPayDays", 1}, {"lastPay", 12}});
  }
  void TearDown() override {
    offers.reset();
    LoginScreenFixture::TearDown();
  }
  static HomeController* home() {
    auto* scene = running<SceneBase>();
    return scene ? dynamic_cast<HomeController*>(scene->getController().get()) : nullptr;
  }
  static PackageManager& packages() { return *gMgr().getPackageManager(); }
  std::size_t sent(const char* name) const { return server->receivedNamed(name).size(); }

  std::unique_ptr<testsupport::LoopbackPackageOffers> offers;
};

TEST_F(HomePackageEndToEnd, TheCarnivalFiresFromTheConditionsAnswerOpensWithTheServersEndAndEndsThere) {
  ASSERT_TRUE(login().quickLoginRegister().ok);
  ASSERT_TRUE(loggedIn());
  ASSERT_TRUE(framesUntil([] { return gMgr().getUserManager()->getGold() == 2000; }));
  ASSERT_TRUE(app_->enterScene("HomeScene", std::nullopt, "", 0));
  frames(0.1);
  ASSERT_NE(home(), nullptr);
  // Whatever the start-up showed is closed and nothing counts down yet.
  home()->getAlertRootLayer()->popAllAlertLayer(true);
  home()->findComponent<HomePackageComponent>()->stopPackageTimers();
  frames(0.05);
  ASSERT_FALSE(packages().isFireTimerPending(kKuangHuan));

  packages().requestGetPackageConditions();
  ASSERT_TRUE(framesUntil([&] { return packages().isFireTimerPending(kKuangHuan); }));
  frames(4.8);
  EXPECT_EQ(sent(REQUEST_KUANG_HUAN_PACKAGE_TRIGGER), 0u);
  ASSERT_TRUE(framesUntil([&] { return sent(REQUEST_KUANG_HUAN_PACKAGE_TRIGGER) == 1; }, 40));
  // The first tier above the pay average (0.5 x 12 + 0.2 x 12 = 8.4) is the one of 12 yuan.
  const pf::Table fired = server->receivedNamed(REQUEST_KUANG_HUAN_PACKAGE_TRIGGER)[0].record;
  EXPECT_EQ(fired.value("gid", 0), 510);
  EXPECT_EQ(fired.value("price", 0), 12);

  ASSERT_TRUE(framesUntil([&] {
    const auto ids = testsupport::openDialogIds(*home());
    return !ids.empty() && ids.back() == AlertId::kKuangHuanPackageAlertLayer;
  }));
  ASSERT_EQ(offers->box().size(), 1u);
  const std::int64_t end = offers->box()[0].value("endTimestamp", std::int64_t{0});
  const pf::Table entries = packages().getStorageInfo();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].value("pid", 0), kKuangHuan);
  EXPECT_EQ(entries[0].value("endTimestamp", std::int64_t{0}), end);
  auto* dialog = dynamic_cast<StandInAlertLayer*>(home()->getAlertRootLayer()->getAlertArr().back().get());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getParams().value("endTimestamp", std::int64_t{0}), end);
  EXPECT_EQ(dialog->getParams()["alertInfo"].value("gid", 0), 510);
  EXPECT_FALSE(packages().isEndTimerPending(kKuangHuan)) << "the trigger answer arms no end timer";

  const std::size_t boxAnswers = sent(REQUEST_PACKAGE_COMMON_GET_INFO);
  packages().requestCommonGetInfo();
  ASSERT_TRUE(framesUntil([&] { return packages().isEndTimerPending(kKuangHuan); }));
  EXPECT_EQ(sent(REQUEST_PACKAGE_COMMON_GET_INFO), boxAnswers + 1);
  frames(static_cast<double>(end - VKTime::GetCurrentTime()) - 0.5, 0.25f);
  EXPECT_FALSE(packages().getKuangHuanPackageAlertInfo().is_null());
  frames(1, 0.25f);
  EXPECT_TRUE(packages().getKuangHuanPackageAlertInfo().is_null()) << "the offer ended at the server's time";
}

}  // namespace
}  // namespace mj::fixture
