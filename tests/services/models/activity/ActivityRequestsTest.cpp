/*
 * Sends the activity pages' requests and the table chest's requests to a loopback game server and
 * checks what the managers keep from the answers. A test first scripts the server's reply, then
 * sends the request, waits for the matching event, and only then reads the manager's state. Events
 * are collected by name in one map that grows through the test, so waits are given running totals.
 * The checks centre on the server's data winning over what the client asked for or had stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/TableEngineHost.h"
#include "services/configs/IdConfig.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/treasure/TreasureManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackActivities.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace mj {
namespace {

constexpr int kPlayer = 52;

// The seat driver's side: the gold added to seated players.
struct SeatGoldHost : TableEngineHost {
  // One entry per call, in call order, so a test can see both the amount and that gold was added
  // only once.
  std::vector<std::pair<int, std::int64_t>> added;
  void addSeatGold(int uid, std::int64_t gold) override { added.emplace_back(uid, gold); }
};

// The activity pages' requests and the table chest against the loopback game server.
class ActivityRequestsTest : public testsupport::NetworkFixture {
 protected:
  // The script is attached to the server made by the base fixture, so the base SetUp must run
  // first. The HTTP address and port point at the same loopback server.
  void SetUp() override {
    NetworkFixture::SetUp();
    pf::FileUtils::getInstance().setWritablePath(dir.str());
    script = std::make_unique<testsupport::LoopbackActivities>(*server);
    VKData()[kUid] = kPlayer;
    buildConfig().GameHttpIp = kLoginHost1;
    buildConfig().GameHttpPort = server->httpPort();
    for (const char* event : {"responseCommitAnswers", "responseGetActivityAward", "responseNewbieGiftInfo",
                              "responseGetNewbieGift", "responseTreasureInfo", "responseTreasureAward"}) {
      // The payload is copied into the map, so it can be read after the message has been
      // delivered.
      regMsg(this, [this, event](const std::string&, const BusPayload& msg) { heard[event].push_back(msg.data); }, event);
    }
  }
  // Teardown runs in reverse: handlers go first because they write to heard, then the script,
  // which was built on the server, then the managers, and the base fixture last.
  void TearDown() override {
    unregAllMsg(this);
    script.reset();
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  static ActivityManager& activities() { return *gMgr().getActivityManager(); }
  // n is the total heard since the test began, not the number of new events; a second request of
  // the same kind therefore waits for 2.
  bool heardAll(const char* event, std::size_t n) {
    return stepUntil([&] { return heard[event].size() >= n; });
  }
  // The questionnaire tab is looked up in the full list, so this reflects what a player would be
  // shown and not just the stored flag.
  static bool qaShown() {
    for (const auto& tab : activities().getAllActivityData()) {
      if (tab->getTId() == kQaId) return true;
    }
    return false;
  }

  testsupport::TempDir dir;
  std::unique_ptr<testsupport::LoopbackActivities> script;
  std::map<std::string, std::vector<pf::Table>> heard;
};

TEST_F(ActivityRequestsTest, AnAlreadySubmittedQuestionnaireCountsAsCommittedAndAwardsAreTheServers) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  EXPECT_TRUE(qaShown());
  // The flag is set only to show that clearOldLocalData removes it: the tab is back afterwards.
  VKData()[kCommitedAnswer] = true;
  activities().clearOldLocalData();
  EXPECT_TRUE(qaShown()) << "a new account asks again";
  // Starting from false makes sure that the tab can disappear only through the answers to the two
  // commits below.
  VKData()[kCommitedAnswer] = false;
  script->setActivityAward(9, pf::Table::array({{{"id", 101}, {"count", 300}}}));
  ASSERT_TRUE(activities().requestCommitAnswers(kPlayer, pf::Table::array(), 1).ok);
  // The same submission is sent again to get the already-submitted code. Both requests report ok,
  // since that only covers sending; the refusal arrives in the second event.
  ASSERT_TRUE(activities().requestCommitAnswers(kPlayer, pf::Table::array(), 1).ok);
  ASSERT_TRUE(heardAll("responseCommitAnswers", 2));
  EXPECT_EQ(heard["responseCommitAnswers"][1]["code"], NetCode::USR::QUESTION_ALREAY_SUBMIT);
  EXPECT_FALSE(qaShown());

  // The request claims 999999 of item 101 while the server was scripted with 300, so the event
  // shows which side decides the award.
  const pf::Table asked = pf::Table::array({{{"id", 101}, {"count", 999999}}});
  ASSERT_TRUE(activities().requestGetActivityAward(kPlayer, 9, asked).ok);
  ASSERT_TRUE(heardAll("responseGetActivityAward", 1));
  const pf::Table& award = heard["responseGetActivityAward"][0]["data"];
  EXPECT_EQ(award["aid"], 9);
  EXPECT_EQ(award["items"][0]["count"], 300) << "never what the request sent";
  // Without a user id the call is turned down at once with a message, so there is no event to wait
  // for.
  EXPECT_EQ(activities().requestExchangeCode(std::nullopt, "x").message, "参数错误");
}

TEST_F(ActivityRequestsTest, NewbieStatusAnswersDecideTheTabAndTheDayTable) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  activities().setNewbiePackageIsShow(true);
  EXPECT_EQ(activities().getNewbieConfigVer(), 1) << "the tables are not read yet";
  // One of the two rows has status 2, and the overdue count is 1. As that row is the last day,
  // index 8, the tab is hidden although it was switched on above.
  script->setNewbieStatus(kPlayer, pf::Table::array({{{"index", 7}, {"status", 1}}, {{"index", 8}, {"status", 2}}}));
  ASSERT_TRUE(activities().requestNewbieGiftInfo(kPlayer).ok);
  ASSERT_TRUE(heardAll("responseNewbieGiftInfo", 1));
  EXPECT_FALSE(activities().isShowNewbiePackage()) << "the last day missed: the tab goes";
  EXPECT_EQ(activities().getNewbieOverdueDays(), 1);

  // The second request reports version 2 and the server holds 3, so the answer brings a table of
  // two rows that replaces the built-in one. A status row for day 1 brings the tab back.
  script->setNewbieConfig(3, pf::Table::array({{{"index", 1}}, {{"index", 2}}}));
  script->setNewbieStatus(kPlayer, pf::Table::array({{{"index", 1}, {"status", 0}}}));
  ASSERT_TRUE(activities().requestNewbieGiftInfo(kPlayer).ok);
  ASSERT_TRUE(heardAll("responseNewbieGiftInfo", 2));
  EXPECT_EQ(activities().getNewbieConfigVer(), 3);
  EXPECT_TRUE(activities().isNewConfigVer());
  EXPECT_EQ(activities().getNewbieGiftConfig().size(), 2u) << "the server's newer table";
  EXPECT_TRUE(activities().isShowNewbiePackage());
  // Index 1 is the second request; the list also holds the first one sent in this test.
  EXPECT_EQ(server->receivedNamed("user_get_newbie_gift_info")[1].record["ver"], 2) << "the built-in table's version";

  // The last status answer had a row for day 1 only. Claiming day 2 adds its row, so the current
  // day becomes 2 and one day counts as claimed.
  ASSERT_TRUE(activities().requestGetNewbieGift(kPlayer, 2).ok);
  ASSERT_TRUE(heardAll("responseGetNewbieGift", 1));
  EXPECT_EQ(activities().getNewbieCurrentDay(), 2) << "an OK claim for a day without a row appends it";
  EXPECT_EQ(activities().getNewbieGetedAwardDays(), 1);
}

// The stored newbie flag is set by any value but false or nothing (the key editor stores text).
TEST_F(ActivityRequestsTest, TheNewbieTabFollowsAnyStoredFlagButFalseOrNothing) {
  // The flag is kept per player: the key is the constant followed by the user id, here 52.
  const std::string key = std::string(kIsNeedNewbiePackage) + std::to_string(kPlayer);
  struct Case {
    pf::Table stored;
    bool shown;
  };
  // Text and numbers count as set just like true. An absent value is written as an empty table,
  // and the dump in the trace tells the cases apart.
  for (const Case& c : {Case{true, true}, Case{"1", true}, Case{1, true}, Case{false, false}, Case{pf::Table(), false}}) {
    SCOPED_TRACE(c.stored.dump());
    VKData()[key] = c.stored;
    EXPECT_EQ(activities().isShowNewbiePackage(), c.shown);
  }
  // A status answer that keeps the tab leaves a text flag as the editor wrote it.
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  // The answer keeps the tab, so there is nothing to change; comparing with the text "1" would
  // catch a rewrite to a boolean.
  VKData()[key] = "1";
  script->setNewbieStatus(kPlayer, pf::Table::array({{{"index", 1}, {"status", 0}}}));
  ASSERT_TRUE(activities().requestNewbieGiftInfo(kPlayer).ok);
  ASSERT_TRUE(heardAll("responseNewbieGiftInfo", 1));
  EXPECT_EQ(VKData()[key], "1");
  EXPECT_TRUE(activities().isShowNewbiePackage());
}

TEST_F(ActivityRequestsTest, TheChestKeepsTheServersProgressAndPaysOnlyGold) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  auto& treasure = *gMgr().getTreasureManager();
  EXPECT_EQ(treasure.getMaxProgress(), 5);
  // Before the first answer, progress is absent and not 0, while the maximum of 5 is already
  // known.
  EXPECT_EQ(treasure.getProgress(), std::nullopt);
  script->setTreasure(kPlayer, 4);
  ASSERT_TRUE(treasure.requestTreasureInfo(kPlayer).sent);
  ASSERT_TRUE(heardAll("responseTreasureInfo", 1));
  EXPECT_EQ(treasure.getProgress(), 4);

  auto seats = std::make_shared<SeatGoldHost>();
  TableEngineHost::bind(seats);
  // Item 201 is not gold, so the seat receives no call at all, not even one with 0. The award
  // still resets progress from 4 to 0.
  script->setTreasureAward(pf::Table::array({{{"id", 201}, {"count", 5}}}));
  ASSERT_TRUE(treasure.requestTreasureAward(kPlayer, 1, 2).sent);
  ASSERT_TRUE(heardAll("responseTreasureAward", 1));
  EXPECT_EQ(heard["responseTreasureAward"][0]["code"], 200);
  EXPECT_TRUE(seats->added.empty()) << "an award without gold leaves the seat's gold";
  EXPECT_EQ(treasure.getProgress(), 0);
  // Two gold lines of 100 and 700 lead to one call with 700, not 800 and not two calls.
  script->setTreasureAward(pf::Table::array({{{"id", 101}, {"count", 100}}, {{"id", 101}, {"count", 700}}}));
  ASSERT_TRUE(treasure.requestTreasureAward(kPlayer, 1, 2).sent);
  ASSERT_TRUE(heardAll("responseTreasureAward", 2));
  EXPECT_EQ(seats->added, (std::vector<std::pair<int, std::int64_t>>{{kPlayer, 700}})) << "the last gold line counts";
  // The binding is made through a static call and does not belong to the fixture, so it is cleared
  // here instead of being left to a later test.
  TableEngineHost::bind(nullptr);

  // Progress is 0 at this point, so the check tells a cleared value from one that was simply kept.
  script->setTreasure(kPlayer, nullptr);
  ASSERT_TRUE(treasure.requestTreasureInfo(kPlayer).sent);
  ASSERT_TRUE(heardAll("responseTreasureInfo", 2));
  EXPECT_EQ(treasure.getProgress(), std::nullopt) << "an answer without progress makes it absent";
}

}  // namespace
}  // namespace mj
