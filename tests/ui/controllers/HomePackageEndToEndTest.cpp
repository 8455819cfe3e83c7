// Timed offers from the login on, against the loopback game server on the virtual clock: the
// conditions answer on the home screen arms the carnival, it fires 5 s later, the server's trigger
// answer files it in the storage box and opens its dialog, and the next box answer ends it; the
// five-day offer opens from the home screen's start-up chain and its trigger gives it the server's
// end and its place in the box.
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/user/UserManager.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/VKTime.h"
#include "support/hall/LoopbackPackageOffers.h"
#include "support/hall/LoopbackSignIn.h"
#include "ui/controllers/HomeController.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/controllers/components/HomePackageComponent.h"
#include "ui/scenes/SceneBase.h"
#include "ui/views/package/FiveDaysPackageAlertLayer.h"
#include "ui/views/package/SingleGoodsOfferAlertLayer.h"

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
  static std::shared_ptr<FiveDaysPackageAlertLayer> fiveDays() {
    return std::dynamic_pointer_cast<FiveDaysPackageAlertLayer>(
        home()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kFiveDaysPackage));
  }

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
  auto* dialog = dynamic_cast<SingleGoodsOfferAlertLayer*>(home()->getAlertRootLayer()->getAlertArr().back().get());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(&dialog->getKind(), &SingleGoodsOfferAlertLayer::kKuangHuan);
  EXPECT_EQ(dialog->getEndTimestamp(), end);
  EXPECT_EQ(dialog->getAlertInfo().value("gid", 0), 510);
  ASSERT_NE(dialog->getGoodsData(), nullptr);
  EXPECT_EQ(dialog->getGoodsData()->getId(), 510);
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

// Registered years before and never paid (so the carnival is not for him), on a day a table recharge prompt was shown: the home
// screen's start-up chain opens the five-day dialog without an end, and its trigger reaches the
// server, whose answer starts the dialog's countdown and files the offer in the storage box.
TEST_F(HomePackageEndToEnd, TheFiveDayOfferOfTheStartUpChainTakesItsEndFromTheTriggerAndEntersTheBox) {
  offers->setProfile({{"totalPay", 0}, {"countPayTimes", 0}, {"countPayDays", 0}, {"lastPay", 0}});
  ASSERT_TRUE(login().quickLoginRegister().ok);
  ASSERT_TRUE(loggedIn());
  ASSERT_TRUE(framesUntil([] { return gMgr().getUserManager()->getGold() == 2000; }));
  packages().setIsTodayDidShowSeatRecharge(true);
  gMgr().getGuideManager()->setMainlineGuideFinish();
  ASSERT_TRUE(framesUntil([&] { return server->connectionOf(kNewUid).has_value(); }));
  testsupport::LoopbackSignIn signIn(*server);
  signIn.setState(kNewUid, {.todayIsSigned = true});
  signIn.pushSystemInfo(*server, *server->connectionOf(kNewUid), kNewUid);
  ASSERT_TRUE(app_->enterScene("HomeScene", std::nullopt, "", 0));
  // The chain's earlier dialogs are closed as they come. Closing one can resume the chain at
  // once, so the five-day dialog is looked for again before a frame reads the trigger's answer.
  ASSERT_TRUE(framesUntil([&] {
    if (!home()) return false;
    if (fiveDays()) return true;
    home()->getAlertRootLayer()->popAllAlertLayer(true);
    return fiveDays() != nullptr;
  }, 4000));
  const auto dialog = fiveDays();
  ASSERT_NE(dialog->getGoodsData(), nullptr);
  EXPECT_EQ(dialog->getGoodsData()->getId(), 500);
  EXPECT_FALSE(dialog->getCountDown().getEnd().has_value()) << "opened without an end";
  EXPECT_FALSE(packages().isNeedShowFiveDaysPackage()) << "shown today";

  ASSERT_TRUE(framesUntil([&] { return sent(REQUEST_PACKAGE_COMMON_TRIGGER) == 1; }));
  const pf::Table fired = server->receivedNamed(REQUEST_PACKAGE_COMMON_TRIGGER)[0].record;
  EXPECT_EQ(fired.value("pid", 0), kWuTianLiBao);
  EXPECT_EQ(fired.value("gid", 0), 500);
  ASSERT_TRUE(framesUntil([&] { return dialog->getCountDown().getEnd().has_value(); }));
  ASSERT_EQ(offers->box().size(), 1u);
  const std::int64_t end = offers->box()[0].value("endTimestamp", std::int64_t{0});
  EXPECT_EQ(offers->box()[0].value("pid", 0), kWuTianLiBao);
  EXPECT_EQ(*dialog->getCountDown().getEnd(), end);
  EXPECT_EQ(dialog->getCountDown().getLabel()->getString().rfind(OfferCountDownLine::kPrefix, 0), 0u)
      << "the player sees the time left";
  const pf::Table entries = packages().getStorageInfo();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].value("pid", 0), kWuTianLiBao);
  EXPECT_EQ(entries[0].value("endTimestamp", std::int64_t{0}), end);
  EXPECT_TRUE(packages().isExistStorageInfo(kWuTianLiBao));
}

}  // namespace
}  // namespace mj::fixture
