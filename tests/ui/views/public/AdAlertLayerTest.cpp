/*
 * Plays program starts against the home screen and checks the advert dialog that the start-up
 * chain opens. SetUp puts the player in a state where the chain gets as far as the advert,
 * startRun performs one start, and openAdvert finds the dialog among the open alerts. The tests
 * follow when an advert is counted, what closes it, which advert comes next, and how a switch
 * holds it back. View counts have to outlive startRun, since the rotation builds on earlier runs.
 */
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "services/models/ad/AdManager.h"
#include "services/models/bag/BagManager.h"
#include "services/models/notice/NoticeManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/sign/SignManager.h"
#include "support/BackKey.h"
#include "support/DrawnScreen.h"
#include "support/HomeFixture.h"
#include "support/Tap.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "support/Placeholders.h"
#include "support/Screenshot.h"
#include "ui/views/pay/PayOfferFixture.h"
#include "ui/views/public/AdAlertLayer.h"
#include "ui/views/store/StoreViews.h"

namespace mj {
namespace {

// The home screen of a logged-in player whose start-up chain reaches the advert step, with the
// store's dialogs registered and payments recorded.
class AdAlertLayerTest : public testsupport::HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    pays_ = replace<testsupport::OfferPays, PayManager>(kPayManagerPath);
    pays_->recommended = 2;
    passTutorial();
    markLoggedIn();
    setProfile(50000);
    // The sign-in, notice and bag data are marked as received up front, because no test here
    // supplies those answers.
    gMgr().getSignManager()->setIsDidGetSignInfo(true);
    gMgr().getNoticeManager()->setDidGetNotice(true);
    gMgr().getBagManager()->setDidInitBag(true);
    gMgr().getBagManager()->setDidInitEquip(true);
  }
  void TearDown() override {
    AlertViewRegistry::reset();
    HomeFixture::TearDown();
  }
  std::shared_ptr<AdAlertLayer> openAdvert() {
    const auto& open = home().getAlertRootLayer()->getAlertArr();
    // Other dialogs may be open too, so the whole list is searched. Null means that no advert is
    // open, which the tests use as a result in its own right.
    for (const auto& dialog : open) {
      if (auto advert = std::dynamic_pointer_cast<AdAlertLayer>(dialog)) return advert;
    }
    return nullptr;
  }
  // A start of the program: a fresh advert manager with the shipped table, then the home screen.
  void startRun() {
    // The manager goes before the scene is entered, so the new home screen works with the fresh
    // one.
    gMgr().clearManager(kAdManagerPath);
    enter("HomeScene");
    settle();
  }

  std::shared_ptr<testsupport::OfferPays> pays_;
};

TEST_F(AdAlertLayerTest, TheAdvertIsCountedWhenItOpensAndOnlyItsButtonsCloseIt) {
  startRun();
  auto advert = openAdvert();
  ASSERT_NE(advert, nullptr);
  const auto& ads = gMgr().getAdManager()->getAdDataArr();
  ASSERT_FALSE(ads.empty());
  EXPECT_EQ(advert->getGoodsData()->getId(), ads[0]->getId());
  EXPECT_EQ(gMgr().getAdManager()->getAdTimes(ads[0]->getId()), 1) << "counted as it opens";
  testsupport::pressBackKey();
  advert->blockLayerDidClicked(*advert->getBlockLayer());
  settle();
  // Comparing the pointer also rules out that the dialog was closed and a new one opened in its
  // place.
  EXPECT_EQ(openAdvert(), advert) << "neither the back key nor a tap beside it closes it";
  // The home screen behind it is not ours to check; the advert draws all its own art.
  EXPECT_EQ(testsupport::drawnPlaceholders(*advert), std::vector<std::string>{});
  testsupport::screenshot("store_goods_advert");
  ads[0]->setSupportPayTypeList({2});
  testsupport::tap(*advert->getBuyButton());
  settle();
  ASSERT_EQ(pays_->paid.size(), 1u);
  EXPECT_EQ(pays_->paid[0].second, "商品推荐");
  EXPECT_EQ(openAdvert(), nullptr);
}

TEST_F(AdAlertLayerTest, TheLimitedAdvertGivesWayToTheNextFromTheThirdRun) {
  std::vector<int> offered;
  // The first advert uses up its two showings in runs 0 and 1, so runs 2 and 3 offer the second.
  for (int run = 0; run < 4; ++run) {
    startRun();
    auto advert = openAdvert();
    ASSERT_NE(advert, nullptr) << run;
    offered.push_back(advert->getGoodsData()->getId());
    testsupport::tap(*advert->getCancelButton());
    settle();
  }
  const auto& ads = gMgr().getAdManager()->getAdDataArr();
  EXPECT_EQ(offered, (std::vector<int>{ads[0]->getId(), ads[0]->getId(), ads[1]->getId(), ads[1]->getId()}));
}

TEST_F(AdAlertLayerTest, WithTheSwitchOffAtTheFirstStepTheRunOffersNoAdvert) {
  setValue(kOpenTestConfig, true);
  setValue(kTestConfig, {{kConfigPackageOpenAd, "0"}});
  startRun();
  EXPECT_EQ(openAdvert(), nullptr);
  setValue(kTestConfig, {{kConfigPackageOpenAd, "1"}});
  // The chain runs again with the switch now on, so the switch can no longer be what keeps the
  // advert away.
  home().showStartAlert();
  settle();
  EXPECT_EQ(openAdvert(), nullptr) << "the step is spent for this run";
  startRun();
  EXPECT_NE(openAdvert(), nullptr) << "the next start offers one";
}

}  // namespace
}  // namespace mj
