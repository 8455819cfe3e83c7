/*
 * Plays out repeated program starts against the advert manager and checks which advert is offered
 * and how its showings are counted. A simulated start drops the manager from the registry and
 * builds a new one, so the counts that steer the next offer have to come from stored data and not
 * from the manager object. The tests therefore share the stored values and the registry as state,
 * and a test that needs fresh counts has to empty both.
 */
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/UmengConfig.h"
#include "services/models/ad/AdManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/ServicesFixture.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

class AdManagerTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    testsupport::useSourceResources();
    gMgr().getUserDefaultManager();
  }
  // Without `times` the row has no such key at all, which is how a row without a limit looks; 0 is
  // a real limit and means no showings.
  static AdDataPtr advert(int id, std::optional<int> times) {
    pf::Table row = {{"id", id}, {"name", "推荐" + std::to_string(id)}, {"rmb", 6}};
    if (times) row["times"] = *times;
    return AdData::create(row);
  }
  static void setSwitch(bool on) {
    setValue(kOpenTestConfig, true);
    setValue(kTestConfig, {{kConfigPackageOpenAd, on ? "1" : "0"}});
  }
  // One start of the program reaching the home screen's advert step: the advert it offers, counted.
  static std::optional<int> startRun(const AdManager::AdDataArr& ads) {
    // The next lookup has to build a new manager, as after a restart, while the stored counts
    // stay.
    gMgr().clearManager(kAdManagerPath);
    auto manager = gMgr().getAdManager();
    manager->setAdDataArr(ads);
    const AdDataPtr offer = manager->getCurrentAdData();
    // Runs for a null offer as well, so a start with nothing to offer must get through the
    // counting step unharmed.
    manager->didShowAd(offer);
    return offer ? std::optional<int>(offer->getId()) : std::nullopt;
  }
};

TEST_F(AdManagerTest, TheShippedTableHasALimitedAndAnUnlimitedAdvert) {
  const auto& ads = gMgr().getAdManager()->getAdDataArr();
  ASSERT_EQ(ads.size(), 2u);
  EXPECT_EQ(ads[0]->getTimes(), 2);
  EXPECT_EQ(ads[1]->getTimes(), -1) << "absent means no limit";
  EXPECT_GT(ads[0]->getRmb(), 0);
  EXPECT_GT(ads[1]->getDiamond(), 0);
  EXPECT_FALSE(ads[0]->getImageUrl().empty());
  EXPECT_EQ(ads[0]->toTable(), (pf::Table{{"id", ads[0]->getId()}, {"name", ads[0]->getName()}}));
}

// With limits 2 and none, starts one and two offer advert 1 and bring its count to 2; start three
// finds the limit reached and goes on to advert 2. With equal ids, the first row (limit 1) is used
// up after one start, the second (limit 2) still has room at count 1, and so id 1 is offered twice
// before id 2.
TEST_F(AdManagerTest, LimitsDecideWhichAdvertEachRunOffers) {
  struct Case {
    const char* what;
    AdManager::AdDataArr ads;
    std::vector<std::optional<int>> runs;
  } cases[] = {
      {"no limit", {advert(1, std::nullopt)}, {1, 1, 1}},
      {"a negative limit", {advert(1, -3)}, {1, 1, 1}},
      {"never, then the next", {advert(1, 0), advert(2, std::nullopt)}, {2, 2}},
      {"two showings, then the next", {advert(1, 2), advert(2, std::nullopt)}, {1, 1, 2, 2}},
      {"every advert used up", {advert(1, 1)}, {1, std::nullopt}},
      {"equal ids share one counter", {advert(1, 1), advert(1, 2), advert(2, std::nullopt)}, {1, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases reuse ids 1 and 2, so stored values and the manager that reads them are both
    // replaced; otherwise counts would run on from the case before.
    resetVKData();
    gMgr().clearManager(kUserDefaultManagerPath);
    gMgr().getUserDefaultManager();
    std::vector<std::optional<int>> offered;
    for (std::size_t run = 0; run < c.runs.size(); ++run) offered.push_back(startRun(c.ads));
    EXPECT_EQ(offered, c.runs);
  }
}

TEST_F(AdManagerTest, TheSwitchOffOffersNothingAndCountsStayWithTheDevice) {
  const AdManager::AdDataArr ads = {advert(7, 3)};
  setSwitch(false);
  // Advert 7 still has all three showings here, so the switch alone holds it back. The count of 1
  // read further down shows that this start added nothing.
  EXPECT_EQ(startRun(ads), std::nullopt);
  setSwitch(true);
  VKData()[kUid] = 1001;
  EXPECT_EQ(startRun(ads), 7);
  VKData()[kUid] = 2002;  // another account on the device
  auto manager = gMgr().getAdManager();
  EXPECT_EQ(manager->getAdTimes(7), 1);
  manager->reloadConfig();
  EXPECT_EQ(manager->getAdTimes(7), 1) << "a rebuilt list keeps the counts";
  // A missing id or a missing count makes the call do nothing; it does not reset the count to 0.
  manager->setAdTimes(std::nullopt, 5);
  manager->setAdTimes(7, std::nullopt);
  EXPECT_EQ(manager->getAdTimes(7), 1);
  EXPECT_EQ(manager->getAdTimes(std::nullopt), 0);
  manager->didShowAd(nullptr);
  EXPECT_EQ(manager->getAdTimes(7), 1);
}

}  // namespace
}  // namespace mj
