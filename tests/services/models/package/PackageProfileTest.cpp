// The pay profile from the conditions answer, the paid-window checks, the developer override, and
// the storage-box, trigger and refusal exchanges with the game server on loopback.
#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/package/PackageFixture.h"

namespace mj {
namespace {

using namespace PackageIdConfig;
using pf::Table;

// Scripts the answers of a loopback game server, sends the matching request through the package
// manager and reads the profile, box or timers once the answer's event has been heard. Answers
// arrive while the clock is stepped, so each exchange goes in the order connect, set the answer,
// listen, request, wait. A failed answer still sends its event but leaves the stored data alone,
// which lets a case wait for it in the same way. The override case needs no server: it puts
// profile values into VKData and reads them back through the manager.
class PackageProfileTest : public fixture::PackageFixture {
 protected:
  static constexpr std::int64_t kDay = 86400;
  static std::int64_t now() { return VKTime::GetCurrentTime(); }
  // Asks for the conditions and lets the server's answer arrive.
  void conditionsAnswer(const Table& answer) {
    gameServer->setAnswer(REQUEST_GET_PACKAGE_CONDITIONS, answer);
    auto& heard = listen(EVENT_RESPONSE_GET_PACKAGE_CONDITIONS);
    // The list of heard events carries over from earlier calls in the same test, so the wait is
    // for growth and not for a first entry.
    const std::size_t before = heard.size();
    packages().requestGetPackageConditions();
    // On a timeout the assert returns from this helper alone; the test goes on to its own checks.
    ASSERT_TRUE(stepUntil([&] { return heard.size() > before; }));
  }
};

TEST_F(PackageProfileTest, TheConditionsAnswerSetsTheProfileWithItsDefaultsAndAFailureKeepsIt) {
  connectGameServer();
  EXPECT_EQ(packages().getCountPayTimes(), 1) << "before any answer";
  // countPayTimes is left out on purpose, to see its default of one payment next to two paid days.
  conditionsAnswer({{"code", 200}, {"totalPay", 5000}, {"countPayDays", 2}, {"lastPay", 12}, {"activiteDays", 9},
                    {"packageBuyTimes", Table::array({{{"id", kPoChan}, {"dayTriggeTimes", 3}, {"refuseDayTimes", 2}}})}});
  EXPECT_EQ(packages().getTotalPay(), 5000);
  EXPECT_EQ(packages().getCountPayTimes(), 1) << "no countPayTimes: one payment";
  EXPECT_EQ(packages().getActivedDays(), 9);
  EXPECT_TRUE(packages().isPayed());
  EXPECT_EQ(packages().getPackageTriggeTimes(kPoChan), 3);
  EXPECT_EQ(packages().getPackageTriggeTimes(kKuangHuan), 0) << "a kind the server does not list";
  // The refusal count comes from refuseDayTimes of the broke package's row, with no refusal made
  // on this client.
  EXPECT_EQ(packages().getDidRefusedBrokePackageTimes(), 2) << "taken from the server's counters";
  // totalPay 5000 counts as 50, over one payment. One payment on two paid days is the ratio 0.5,
  // so 50 * (1 - 0.25) = 37.5, and a fifth of the last payment of 12 adds 2.4: 39.9 in all.
  EXPECT_DOUBLE_EQ(packages().getPayAverageByParams(1, 0.5, 0.2), 50 * (1 + (0.5 - 1) * 0.5) + 12 * 0.2);

  conditionsAnswer({{"code", 500}});
  EXPECT_EQ(packages().getTotalPay(), 5000) << "a failed answer changes nothing";
  const auto& heard = heard_[EVENT_RESPONSE_GET_PACKAGE_CONDITIONS];
  // The listeners get the failed code, while the conditions kept by the manager are still those of
  // the earlier answer.
  EXPECT_EQ(heard.back().data.value("code", 0), 500);
  EXPECT_EQ(packages().getPackageConditions().value("totalPay", 0), 5000);
}

TEST_F(PackageProfileTest, PaidWindowsCountDaysFromMidnightInUtc8) {
  EXPECT_FALSE(packages().isPayed());
  EXPECT_FALSE(packages().todayIsPayed());
  EXPECT_FALSE(packages().activeDaysIsPayed(6));
  // Without any payment both forms give false, the one with a range as well.
  EXPECT_FALSE(packages().activeDaysIsPayed(0, 10));
  connectGameServer();
  // 01:00 on the tenth day after the fixture's midnight, so a payment little more than an hour ago
  // can already belong to yesterday.
  setDeviceTime(fixture::kMidnight + 10 * kDay + 3600);
  struct Case {
    std::int64_t lastPay;
    long long lower;
    std::optional<long long> upper;
    bool payed;
  } cases[] = {
      {now() - 3 * kDay, 6, std::nullopt, true}, {now() - 3 * kDay, 2, 5, false}, {now() - 3 * kDay, 4, 10, true},
      // 23:59 yesterday is one day back from 01:00.
      {fixture::kMidnight + 10 * kDay - 60, 1, 1, false}, {fixture::kMidnight + 10 * kDay - 60, 0, 0, true},
  };
  // With one bound the result is true when the last payment is recent enough: 3 days back is
  // within 6. With two it is true when the payment lies outside the range: 3 is inside 2 to 5, so
  // false, and outside 4 to 10, so true. The payment at 23:59 is 1 day back, inside 1 to 1 and
  // outside 0 to 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lower) + " " + std::to_string(c.upper.value_or(-1)));
    conditionsAnswer({{"code", 200}, {"totalPay", 600}, {"dateLastPay", c.lastPay}});
    EXPECT_EQ(packages().activeDaysIsPayed(c.lower, c.upper), c.payed);
    // The payments are one or three calendar days back, so none counts as today's.
    EXPECT_FALSE(packages().todayIsPayed());
  }
}

TEST_F(PackageProfileTest, TheChestNeverOpensByIdAndTheOverrideGivesNothingForAKeyNeverSet) {
  EXPECT_TRUE(packages().isOpenHongFuBaoXiang());
  // The chest has its own switch check, which says open, while the check by id still refuses it.
  EXPECT_FALSE(packages().isOpenById(kHongFuBaoXiang));
  EXPECT_FALSE(packages().isOpenById(kPoChanKuaiChong));
  EXPECT_TRUE(packages().isOpenById(kPoChan));
  EXPECT_EQ(packages().getTestPackageSwitchValue("testPackageIsPayed", true), true) << "override off";
  VKData()[kIsUsePackageTestConfig] = true;
  // With the override on, the value passed in is no longer a fallback: a key never set gives null.
  // The read also creates the missing table.
  EXPECT_TRUE(packages().getTestPackageSwitchValue("testPackageIsPayed", true).is_null());
  EXPECT_TRUE(VKData()[kTestConfig].is_object()) << "created empty";
  VKData()[kTestConfig] = {{"testPackageTotalPay", 5000}, {"testPackageCountPayTimes", 5}, {"testPackageCountPayDays", 2},
                           {"testPackageLastPay", 12}, {"testPackageIsPayed", ""}};
  EXPECT_TRUE(packages().getTestPackageSwitchValue("testPackageIsPayed", true).is_null()) << "empty text";
  // 5000 counts as 50, over five payments 10 each. Five payments on two days is the ratio 2.5, so
  // 10 * (1 + 1.5 * 0.5) = 17.5, plus 12 * 0.2 = 2.4.
  EXPECT_NEAR(packages().getPayAverageByParams(1, 0.5, 0.2), 19.9, 1e-9);
  VKData()[kTestConfig].erase("testPackageLastPay");
  // One missing key makes the whole result 0; dropping just the last payment's share would have
  // left 17.5.
  EXPECT_EQ(packages().getPayAverageByParams(1, 0.5, 0.2), 0) << "a key never set counts 0";
}

TEST_F(PackageProfileTest, TheBoxAnswerFillsTheBoxInEndOrderAndArmsTheEndTimers) {
  connectGameServer();
  // Taken once, because the clock moves on while answers are awaited and the end times must all
  // relate to the same instant.
  const std::int64_t asked = now();
  const auto goods = [](int gid) { return Table::array({{{"gid", gid}}}); };
  gameServer->setAnswer(REQUEST_PACKAGE_COMMON_GET_INFO,
                        {{"code", 200},
                         {"bucket", Table::array({{{"pid", kPoChan}, {"endTimestamp", asked + 300}, {"gids", goods(501)}},
                                                  {{"pid", kKuangHuan}, {"endTimestamp", asked + 100}, {"gids", goods(600)}},
                                                  {{"pid", kXianLiang}, {"endTimestamp", asked + 200}, {"gids", goods(600)}},
                                                  {{"pid", kPoChanKuaiChong}, {"endTimestamp", asked + 50}, {"gids", goods(501)}}})}});
  auto& heard = listen(EVENT_RESPONSE_COMMON_GET_INFO);
  packages().requestCommonGetInfo();
  ASSERT_TRUE(stepUntil([&] { return !heard.empty(); }));
  Table kinds = Table::array();
  for (const Table& entry : packages().getStorageInfo()) kinds.push_back(entry["pid"]);
  // Sorted by end time, at 100, 200 and 300 s, not in the order sent. The quick-charge would come
  // first with its 50 s, but the box does not take it.
  EXPECT_EQ(kinds, Table::array({kKuangHuan, kXianLiang, kPoChan}));
  EXPECT_TRUE(packages().isPoChanEndTimerPending());

  gameServer->setAnswer(REQUEST_PACKAGE_COMMON_GET_INFO, {{"code", 500}});
  packages().requestCommonGetInfo();
  ASSERT_TRUE(stepUntil([&] { return heard.size() == 2; }));
  EXPECT_EQ(packages().getStorageInfo().size(), 3u) << "a failed answer leaves the box";
  // The end timers clear the running offers at the entries' end times.
  packages().setKuangHuanPackageAlertInfo({{"gid", 510}});
  packages().setXianLiangPackageAlertInfo({{"gid", 521}});
  // Steps what is left until 99 s after the request, however long the exchanges took. Two more
  // seconds pass the first end at 100 and leave the second offer running; another 100 pass its end
  // at 200.
  step(static_cast<float>(asked + 99 - now()));
  EXPECT_FALSE(packages().getKuangHuanPackageAlertInfo().is_null());
  step(2);
  EXPECT_TRUE(packages().getKuangHuanPackageAlertInfo().is_null());
  EXPECT_FALSE(packages().getXianLiangPackageAlertInfo().is_null());
  step(100);
  EXPECT_TRUE(packages().getXianLiangPackageAlertInfo().is_null());
}

// A box answer that lists the bowl asks the bowl's info once, with its switch on or off and
// whether or not the box already held entries.
TEST_F(PackageProfileTest, ABoxAnswerListingTheBowlAsksTheBowlOnce) {
  connectGameServer();
  // The bowl's own request fails, so its answer adds nothing and the number of requests is all
  // that matters.
  gameServer->setAnswer(REQUEST_PACKAGE_JUBAOPEN_GET_INFO, {{"code", 500}});
  gameServer->setAnswer(REQUEST_PACKAGE_COMMON_GET_INFO,
                        {{"code", 200},
                         {"bucket", Table::array({{{"pid", kJuBaoPen}, {"gids", Table::array({{{"gid", 522}}})}},
                                                  {{"pid", kPoChan}, {"endTimestamp", now() + 300},
                                                   {"gids", Table::array({{{"gid", 501}}})}}})}});
  auto& heard = listen(EVENT_RESPONSE_COMMON_GET_INFO);
  // Grows by one with every box answer and is not reset between the switch settings, because the
  // server's list of received requests keeps growing too.
  std::size_t expected = 0;
  for (const bool bowlOpen : {true, false}) {
    setOnline({{"packageOpenJuBaoPen", bowlOpen}});
    // The second answer finds the box already filled by the first.
    for (int answer = 0; answer < 2; ++answer) {
      const std::size_t before = heard.size();
      packages().requestCommonGetInfo();
      ASSERT_TRUE(stepUntil([&] { return heard.size() > before; }));
      ++expected;
      ASSERT_TRUE(stepUntil([&] { return gameServer->receivedNamed(REQUEST_PACKAGE_JUBAOPEN_GET_INFO).size() >= expected; }));
      // The wait above ends as soon as the expected request is in. The extra step gives a surplus
      // one time to arrive, and then the exact count is compared.
      step(0.1f);
      EXPECT_EQ(gameServer->receivedNamed(REQUEST_PACKAGE_JUBAOPEN_GET_INFO).size(), expected)
          << "bowl switch " << bowlOpen << ", answer " << answer + 1;
    }
  }
}

TEST_F(PackageProfileTest, ATriggerAnswerAddsTheOfferToTheBoxButNotAQuickCharge) {
  connectGameServer();
  gameServer->setAnswer(REQUEST_PACKAGE_COMMON_TRIGGER, {{"code", 200}, {"endTimestamp", now() + 600}});
  auto& heard = listen(EVENT_RESPONSE_COMMON_GET_TRIGGER);
  // The quick-charge is asked first, so that its answer is handled before the one that fills the
  // box.
  packages().requestCommonTrigger(kPoChanKuaiChong, 501);
  packages().requestCommonTrigger(kPoChan, 501);
  ASSERT_TRUE(stepUntil([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard[0].data.value("pid", 0), kPoChanKuaiChong);
  // Both answers carry an end time and both are announced, but the quick-charge leaves no entry.
  EXPECT_EQ(packages().getStorageInfo().size(), 1u);
  EXPECT_TRUE(packages().isExistStorageInfo(kPoChan));
  EXPECT_TRUE(packages().isPoChanEndTimerPending());
  const auto requests = gameServer->receivedNamed(REQUEST_PACKAGE_COMMON_TRIGGER);
  // The requests are in sending order, so index 1 is the broke package's.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].record.value("uid", 0), kPlayer);
  EXPECT_EQ(requests[1].record.value("gid", 0), 501);
}

}  // namespace
}  // namespace mj
