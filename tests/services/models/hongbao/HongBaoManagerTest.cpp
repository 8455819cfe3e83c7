/*
 * Runs the red-envelope manager against a scripted account on the loopback game server: the
 * balance and withdrawals, the queue of gains, the exchange of the balance, the rebate goods and
 * the tabs of the dialog. Requests go out through the manager, the server's script answers, and
 * the fixture collects what the manager then announces on the message bus. The account requests
 * need the player's id in the local data, which is why SetUp stores it. The rebate rows and the
 * tabs depend on other managers, so those tests feed the pay record or the sign-in first.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/sign/SignManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackPayRecord.h"
#include "support/hall/LoopbackRedEnvelopes.h"
#include "support/NetworkFixture.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

using testsupport::LoopbackRedEnvelopes;

constexpr int kPlayer = 41;

pf::Table gain(const std::string& nickname, long long red, long long time) {
  return {{"nickname", nickname}, {"red", red}, {"time", time}};
}

// The red-envelope account against the loopback game server.
class HongBaoManagerTest : public testsupport::NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    testsupport::useSourceResources();
    // The script works on the server the base class has just set up, so it is made after the base
    // SetUp and released before the base TearDown.
    script = std::make_unique<LoopbackRedEnvelopes>(*server);
    VKData()[kUid] = kPlayer;
    for (const char* event : {HongBaoManager::kInfoEvent, HongBaoManager::kRecordEvent, HongBaoManager::kRecycleEvent})
      regMsg(this, [this](const std::string& name, const BusPayload& msg) { heard.push_back({name, msg.data}); }, event);
  }
  void TearDown() override {
    // The listeners capture the fixture and write to its list, so they are removed first.
    unregAllMsg(this);
    script.reset();
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  static HongBaoManager& hongBao() { return *gMgr().getHongBaoManager(); }
  // Sends through `send` and waits for the announcement of `event`.
  pf::Table answerOf(const char* event, const std::function<SendResult()>& send) {
    heard.clear();
    EXPECT_TRUE(send().ok);
    EXPECT_TRUE(stepUntil([&] { return !heard.empty(); }));
    // The bus hands listeners the event name in capitals.
    std::string name = event;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(heard.empty() ? "" : heard.back().first, name);
    return heard.empty() ? pf::Table() : heard.back().second;
  }
  pf::Table info() { return answerOf(HongBaoManager::kInfoEvent, [] { return hongBao().requestGetHongBaoInfo(); }); }
  pf::Table records() {
    return answerOf(HongBaoManager::kRecordEvent, [] { return hongBao().requestGetHongBaoRecord(); });
  }
  pf::Table recycle(long long level) {
    return answerOf(HongBaoManager::kRecycleEvent, [level] { return hongBao().requestHongBaoRecycle(level, 1); });
  }
  // Reads the time from the newest record request the server has received; -1 means that there was
  // none or that it carried no time.
  std::int64_t lastAskedTime() const {
    const auto asked = server->receivedNamed("red_get_record");
    return asked.empty() ? -1 : asked.back().record.value("time", std::int64_t{-1});
  }

  std::unique_ptr<LoopbackRedEnvelopes> script;
  std::vector<std::pair<std::string, pf::Table>> heard;
};

TEST_F(HongBaoManagerTest, TheInfoAnswerReplacesTheAccountAndAFailureKeepsIt) {
  // A fatal assertion inside connectAs would leave just that helper, so the wrapper is needed to
  // end the test as well.
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  // A withdrawal is written as time, amount and status, as the checks on the second row's status
  // and the first row's amount show.
  script->setAccount(kPlayer, {.red = 688, .withdrawals = {{1600000000, 1000, 0}, {1600000100, 300, 1}},
                               .code = "5201", .bindWx = true});
  pf::Table answer = info();
  EXPECT_EQ(answer["code"], NetCode::OK);
  EXPECT_EQ(hongBao().getRemainMoney(), 688);
  ASSERT_EQ(hongBao().getExtractDetailList().size(), 2u);
  EXPECT_EQ(hongBao().getExtractDetailList()[0]["red"], 1000);
  EXPECT_EQ(hongBao().getExtractDetailList()[1]["status"], 1);
  EXPECT_EQ(hongBao().getHongBaoCode(), "5201");
  EXPECT_EQ(hongBao().isBindWx(), true);

  script->setCode(500);
  answer = info();
  EXPECT_EQ(answer["code"], 500) << "a failure is announced too";
  EXPECT_EQ(hongBao().getRemainMoney(), 688) << "and changes nothing";
  EXPECT_EQ(hongBao().getExtractDetailList().size(), 2u);

  // A successful answer without the balance or the withdrawals empties them.
  script->setCode(200);
  // Replaces the script's answer with a bare success code, so that both the balance and the
  // withdrawals are missing from it.
  server->setAnswerer("red_get_info", [](const auto&) { return pf::Table{{"code", 200}}; });
  info();
  EXPECT_EQ(hongBao().getRemainMoney(), 0);
  EXPECT_TRUE(hongBao().getExtractDetailList().empty());
}

TEST_F(HongBaoManagerTest, WithoutAStoredPlayerNothingIsSent) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  // The connection is already up when the id goes, so the refusal can come from the missing id
  // alone and not from the network.
  VKData().erase(kUid);
  const std::vector<std::pair<const char*, std::function<SendResult()>>> requests = {
      {"red_get_info", [] { return hongBao().requestGetHongBaoInfo(); }},
      {"red_get_record", [] { return hongBao().requestGetHongBaoRecord(); }},
      {"red_recycle", [] { return hongBao().requestHongBaoRecycle(1, 1); }},
  };
  for (const auto& [name, send] : requests) {
    SCOPED_TRACE(name);
    const SendResult result = send();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, HongBaoManager::kNoUidMessage);
  }
  // Lets traffic that is still under way reach the server, otherwise a count of zero could just
  // mean that it was taken too early.
  settleTraffic();
  for (const auto& [name, send] : requests) EXPECT_EQ(sent(name), 0u) << name;
}

TEST_F(HongBaoManagerTest, RecordsAreAskedAfterTheLoginFirstAndThenAfterTheNewestRecord) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  // The login lies before both gains, at 1001 and 1002, so a first request starting from it brings
  // in the two of them.
  gMgr().getLoginManager()->setLastLoginTime(1000);
  script->addGain({"甲", 100, 1001});
  script->addGain({"乙", 250, 1002});
  EXPECT_EQ(records()["code"], NetCode::OK);
  EXPECT_EQ(lastAskedTime(), 1000) << "nothing received yet: from the login";
  ASSERT_EQ(hongBao().getHongBaoGetRecord().size(), 2u);
  EXPECT_EQ(hongBao().getLastRecordTime(), 1002);

  // Taking a record removes it from the queue, and the second value is what remains afterwards: 1
  // after the first of two, 0 after the second. A further call returns no record and 0.
  auto [first, left] = hongBao().getNextNeedShowedHongBaoGetRecord();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ((*first)["nickname"], "甲");
  EXPECT_EQ(left, 1u);
  hongBao().getNextNeedShowedHongBaoGetRecord();
  auto [none, zero] = hongBao().getNextNeedShowedHongBaoGetRecord();
  EXPECT_FALSE(none.has_value());
  EXPECT_EQ(zero, 0u);

  // Nothing newer: the queue stays empty and the next request asks from the same time.
  records();
  // The time of the newest record outlives the emptied queue. Were it lost, the request would
  // start from the login again and bring the same gains a second time.
  EXPECT_EQ(lastAskedTime(), 1002);
  EXPECT_TRUE(hongBao().getHongBaoGetRecord().empty());
  records();
  EXPECT_EQ(lastAskedTime(), 1002);
}

TEST_F(HongBaoManagerTest, TheShownTickerKeepsTheLastFifty) {
  // One more than the limit of 50. New records join at the back, so the oldest, p1, is the one
  // that drops out at the front.
  for (int n = 1; n <= 51; ++n) hongBao().addShowedHongBaoGetRecord(gain("p" + std::to_string(n), n, n));
  const auto& shown = hongBao().getShowedHongBaoGetRecord();
  ASSERT_EQ(shown.size(), HongBaoManager::kShownRecordLimit);
  EXPECT_EQ(shown.front()["nickname"], "p2") << "the 51st pushes out the first";
  EXPECT_EQ(shown.back()["nickname"], "p51");
}

TEST_F(HongBaoManagerTest, ARecycleExchangesInTheServerAndAFailureKeepsTheBalance) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  script->setAccount(kPlayer, {.red = 301});
  info();
  // The client sends the level without checking it against the balance; the server refuses it. The
  // balance is kept in hundredths, so 301 stands for 3.01 yuan.
  pf::Table answer = recycle(1);
  EXPECT_EQ(answer["code"], LoopbackRedEnvelopes::kOutOfBand) << "3.01 yuan is level 2's";
  EXPECT_FALSE(answer.contains("awardData"));
  EXPECT_EQ(hongBao().getRemainMoney(), 301);

  answer = recycle(2);
  EXPECT_EQ(answer["code"], NetCode::OK);
  const auto asked = server->receivedNamed("red_recycle").back().record;
  EXPECT_EQ(asked["level"], 2);
  EXPECT_EQ(asked["verison"], 1) << "the version goes under the server's spelling";
  // The successful exchange takes the whole balance, while the refusal above left 301 standing.
  EXPECT_EQ(hongBao().getRemainMoney(), 0);
  ASSERT_EQ(answer["awardData"]["items"].size(), 4u);
  EXPECT_EQ(answer["awardData"]["items"][0]["count"], 40000);
}

TEST_F(HongBaoManagerTest, RebateRowsCountThePurchasesOfThePayRecord) {
  testsupport::LoopbackPayRecord payRecord(*server);
  for (int n = 0; n < 2; ++n) payRecord.addPurchase(kPlayer, 551, 1600000000 + n);
  payRecord.addPurchase(kPlayer, 552, 1600000000);
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  ASSERT_TRUE(gMgr().getPayManager()->requestGetPayRecord().ok);
  // The rows are worked out from the pay record, so its answer has to be in before they are asked
  // for.
  ASSERT_TRUE(stepUntil([] { return gMgr().getPayManager()->isBoughtGoods(); }));

  const auto rows = hongBao().getFanLiHongBaoGoodsConfig();
  ASSERT_EQ(rows.size(), 3u);
  struct Want {
    int gid;
    bool over;
    long long remain;
  };
  // The remaining times are one minus the purchases: none for 550 leaves 1, one for 552 leaves 0
  // and two for 551 leave -1. The value is not held at 0, so a reader should test for zero or
  // less, or use isTimesOver, which is true for both.
  const Want wants[] = {{550, false, 1}, {551, true, -1}, {552, true, 0}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(wants[i].gid);
    EXPECT_EQ((*rows[i])["gid"], wants[i].gid);
    EXPECT_EQ((*rows[i])["isTimesOver"], wants[i].over);
    EXPECT_EQ((*rows[i])["remainTimes"], wants[i].remain);
  }
  (*rows[0])["shown"] = true;
  EXPECT_EQ((*hongBao().getFanLiHongBaoGoodsConfig()[0])["shown"], true) << "the views share the held rows";
}

std::vector<long long> tids(const std::vector<pf::Table>& tabs) {
  std::vector<long long> out;
  for (const pf::Table& tab : tabs) out.push_back(tab["tid"].get<long long>());
  return out;
}

TEST_F(HongBaoManagerTest, TheLuckyTabShowsWhileTheSignInRunsAndOnceMoreAfterDaySevenIsTaken) {
  SignManager& sign = *gMgr().getSignManager();
  // The status carries one bit for a day taken: 0b11 on day 3 is two days taken and today still
  // open, while 0b1111111 on day 7 is the full run.
  const auto red = [](int day, long long status, bool taken) {
    return pf::Table{{"redSignOpen", true}, {"redSignNowDay", day}, {"redSignStatus", status}, {"todayIsSigned", taken}};
  };
  EXPECT_EQ(tids(hongBao().getHongBaoAlertTabConfig()), (std::vector<long long>{2, 3})) << "no sign-in";
  EXPECT_EQ(hongBao().getHongBaoAlertTabConfig()[1]["name"], "红包提现");

  sign.updateSignInfo(red(3, 0b11, false));
  EXPECT_EQ(tids(hongBao().getHongBaoAlertTabConfig()), (std::vector<long long>{1, 2, 3}));

  // Day 7 taken while the application runs: this list still has the tab, later ones do not.
  sign.updateSignInfo(red(7, 0b1111111, true));
  // Set by hand after the update, so that the next list is built as if the last award had not been
  // noted yet.
  sign.setDidGetSevenDayHongBaoSignLastDayAward(false);
  // Building the list changes state: this call still includes tab 1 but sets the flag checked
  // below, and the next call leaves the tab out. An extra call in between would use up that one
  // showing.
  EXPECT_EQ(tids(hongBao().getHongBaoAlertTabConfig()), (std::vector<long long>{1, 2, 3}));
  EXPECT_TRUE(sign.didGetSevenDayHongBaoSignLastDayAward());
  EXPECT_EQ(tids(hongBao().getHongBaoAlertTabConfig()), (std::vector<long long>{2, 3}));
}

}  // namespace
}  // namespace mj
