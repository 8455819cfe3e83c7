/*
 * Follows the ranked-match model from login through pushes, timers and a lost connection, using a
 * scripted loopback server. The info request starts a chain: its answer leads to the profile and
 * the model list, and the model list leads to one round list per shown model. Tests compare the
 * messages the server received with the state the manager then holds. SetUp fixes the order: clock
 * and switches first, then the script, the rank manager and the push listeners, and the connection
 * comes last, in the test itself. Device time moves only with the virtual scheduler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/rank/RankManager.h"
#include "services/models/rank/RankUtils.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/models/rankmatch/RankmatchRoundStatusConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "support/LocalZone.h"
#include "support/hall/LoopbackRanks.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace mj {
namespace {

constexpr int kPlayer = 61;

pf::Table model(int id, int seq, pf::Table halls, const char* config) {
  return {{"id", id}, {"seq", seq}, {"title", "赛" + std::to_string(id)}, {"hallIds", std::move(halls)}, {"config", config}};
}

// The ranked-match model against the loopback game server. The device clock runs from noon of
// 2018-06-01 (UTC+8) with the virtual scheduler clock.
class RankmatchManagerTest : public testsupport::NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    pf::FileUtils::getInstance().setWritablePath(dir.str());
    noon = RankUtils::dateStringToTimestamp("2018-06-01 12:00:00");
    // Both values are read on each call, so step() moves round ends and show windows along with
    // the timers.
    VKTime::setDeviceClock([this] { return noon + static_cast<std::int64_t>(now()); });
    switches("1", "0");
    VKData()[kUid] = kPlayer;
    script = std::make_unique<testsupport::LoopbackRanks>(*server);
    script->info = {{"id", 1}, {"name", "话费赛"}, {"icon", "yhf.png"}, {"titleIcon", "title.png"},
                    {"showStartTime", "2018-05-01"}, {"showEndTime", "2018-07-01"}};
    // The models are listed out of order on purpose. Model 4 has the lowest seq and would lead the
    // list if its hall 999 did not exclude it. Hall 201 appears in two models, so a lookup by hall
    // has to choose.
    script->models = pf::Table::array({model(5, 2, {201}, "c5"), model(9, 1, {202}, "c9"), model(3, 1, {201, 203}, "c3"),
                                       model(4, 0, {999}, "c4")});
    gMgr().getRankManager();  // made at start-up, before any window
    gMgr().initPublishListener();  // the push listeners start as at start-up
  }
  void TearDown() override {
    // The script was built on the fixture's server, so it is released before the base TearDown
    // runs.
    script.reset();
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  static RankmatchManager& matches() { return *gMgr().getRankmatchManager(); }
  // Also used in the middle of a test. It changes only the stored config and does not reset the
  // registry, so the managers and what they have loaded stay as they are.
  static void switches(const char* yhf, const char* shenHe) {
    gMgr().getUserDefaultManager();
    setValue(kOpenTestConfig, true);
    setValue(kTestConfig, {{kConfigYhfOpen, yhf}, {kConfigShenHeOpen, shenHe}});
  }
  // Runs until no request waits for an answer, then settles what is left. Tests that make the
  // server withhold an answer call settleTraffic directly instead, because they cannot count on
  // the waiting requests running out.
  void pump() {
    ASSERT_TRUE(stepUntil([] { return gSocketClient().getWaitingCount() == 0; }));
    settleTraffic();
  }
  // Logs in and lets the whole chain arrive.
  void loginChain() {
    // A failed ASSERT only leaves the helper it stands in. The wrapper passes the failure on, and
    // tests wrap loginChain in the same way.
    ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
    ASSERT_TRUE(matches().requestGetInfoCnofig().ok);
    ASSERT_NO_FATAL_FAILURE(pump());
  }
  // The ids come in the order in which the server received the requests, so a test can check the
  // order of asking as well as the set. A request without a modelId would show up as 0.
  std::vector<int> askedModels() const {
    std::vector<int> ids;
    for (const auto& r : server->receivedNamed("rankmatch_get_round_list_config")) ids.push_back(r.record.value("modelId", 0));
    return ids;
  }
  // Replaces the whole round list of the model with a single round. It changes only what the
  // server will answer, so a round list must be asked for afterwards to bring it in.
  void roundOf(int modelId, int roundId, const char* start, const char* end) {
    script->rounds[modelId] = pf::Table::array(
        {{{"id", roundId}, {"date", "2018-06-01"}, {"startTime", start}, {"endTime", end}, {"config", "r"}}});
  }

  testsupport::LocalZone zone;
  testsupport::TempDir dir;
  std::int64_t noon = 0;
  std::unique_ptr<testsupport::LoopbackRanks> script;
};

TEST_F(RankmatchManagerTest, TheInfoBringsProfileModelsAndOneRoundListPerShownModel) {
  script->profile = {{"id", 1}, {"modelId", 9}, {"roundId", 90}, {"rank", 4}, {"value", 30}};
  ASSERT_NO_FATAL_FAILURE(loginChain());
  const auto info = server->receivedNamed("rankmatch_get_info_config");
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0].record.value("uid", 0), kPlayer);
  EXPECT_TRUE(info[0].record.contains("resVer"));
  ASSERT_EQ(sent("rankmatch_get_profile"), 1u);
  // The id 1 comes from the info answer, which shows that the model list is asked only after the
  // info is known.
  EXPECT_EQ(server->receivedNamed("rankmatch_get_model_list_config")[0].record.value("id", 0), 1);

  ASSERT_TRUE(matches().getModelDataArr());
  std::vector<int> order;
  for (const auto& m : *matches().getModelDataArr()) order.push_back(m->getId());
  EXPECT_EQ(order, (std::vector<int>{3, 9, 5})) << "seq, then id; the model of hall 999 is dropped";
  EXPECT_EQ(askedModels(), (std::vector<int>{3, 9, 5}));
  EXPECT_EQ(server->receivedNamed("rankmatch_get_round_list_config")[0].record.value("config", ""), "c3");
  // Hall 201 belongs to models 3 and 5. The first one in sorted order wins, which is model 3 with
  // seq 1 against seq 2.
  EXPECT_EQ(matches().getModelDataWithHallId(201)->getId(), 3);
  EXPECT_EQ(matches().getModelDataWithHallId(999), nullptr);
  EXPECT_EQ(matches().getModelDataWithModelId(9)->getUiContentNodeName(), "rankmatch.RankmatchContentNode");
  // The profile names model 9, whose only hall is 202.
  EXPECT_TRUE(matches().isDidSignupForHallId(202));
  // The gain in rank is the old place minus the new one, so a rise is positive. The first profile
  // counts from 0: 0 - 4 = -4, while the value gains 30 - 0 = 30.
  EXPECT_EQ(matches().getUpRank(), -4);
  EXPECT_EQ(matches().getUpValue(), 30);
  EXPECT_TRUE(matches().isUp());

  script->profile = {{"id", 1}, {"modelId", 9}, {"roundId", 90}, {"rank", 2}, {"value", 45}};
  script->pushProfile();
  ASSERT_TRUE(stepUntil([] { return matches().getProfileData()->getRank() == 2; }));
  // From place 4 to place 2 gives 4 - 2 = 2, and the value gives 45 - 30 = 15.
  EXPECT_EQ(matches().getUpRank(), 2);
  EXPECT_EQ(matches().getUpValue(), 15);
}

TEST_F(RankmatchManagerTest, ASecondRoundListRequestWaitsForTheFirstAnswer) {
  ASSERT_NO_FATAL_FAILURE(loginChain());
  const std::size_t before = sent("rankmatch_get_round_list_config");
  // With the answer held back, the first request stays open, and this is the state in which a
  // second one for the same model must not be sent.
  server->setMode("rankmatch_get_round_list_config", testsupport::LoopbackGameServer::Mode::Hold);
  EXPECT_TRUE(matches().requestGetRoundListConfig(1, 9, "c9").ok);
  EXPECT_TRUE(matches().requestGetRoundListConfig(1, 9, "c9").ok) << "the caller gets true";
  settleTraffic();
  // Both calls report ok but only one message has left. A true result therefore does not prove
  // that a new request was sent.
  EXPECT_EQ(sent("rankmatch_get_round_list_config"), before + 1);
}

TEST_F(RankmatchManagerTest, AChangedSignedUpRoundAsksEveryRoundListAgain) {
  struct Case {
    int from, to;
    // Only a change from one real round to another asks again. From 0 the player has just signed
    // up, and from 9 to 9 nothing has changed.
    bool asked;
  } cases[] = {{7, 9, true}, {0, 9, false}, {9, 9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
    script->profile = {{"id", 1}, {"modelId", 3}, {"roundId", c.from}};
    ASSERT_NO_FATAL_FAILURE(loginChain());
    const std::size_t before = sent("rankmatch_get_round_list_config");
    script->pushProfile({{"id", 1}, {"modelId", 3}, {"roundId", c.to}});
    // In the row 9 to 9 this holds at once, so the pump that follows is what gives the push time
    // to arrive before the count is checked.
    ASSERT_TRUE(stepUntil([&] { return matches().getMarkSignupRoundId() == c.to; }));
    pump();
    // Three models are shown, so asking every round list again means three messages.
    EXPECT_EQ(sent("rankmatch_get_round_list_config"), before + (c.asked ? 3 : 0));
    // The connection is closed so that the next row logs in afresh with its own starting round.
    // Waiting for the disconnect keeps the two rows apart.
    server->closeClient();
    ASSERT_TRUE(stepUntil([] { return !gSocketClient().isConnected(); }));
    settleTraffic();
  }
}

TEST_F(RankmatchManagerTest, TheProfileIsAskedFiveSecondsAfterTheSignedUpRoundEnds) {
  roundOf(3, 30, "11:00", "12:10");  // ends 600 s after noon
  script->profile = {{"id", 1}, {"modelId", 3}, {"roundId", 30}};
  ASSERT_NO_FATAL_FAILURE(loginChain());
  // The login itself takes some virtual time, which must be subtracted because the round end is
  // fixed on the clock.
  const double loggedIn = now();
  const std::size_t before = sent("rankmatch_get_profile");
  // With a delay of 5 seconds and a login finished at 2 seconds, the request is due after 600 + 5
  // - 2 = 603 more seconds.
  const double due = 600 + RankmatchManager::kRoundEndDelay - loggedIn;
  step(static_cast<float>(due - 1));
  settleTraffic();
  EXPECT_EQ(sent("rankmatch_get_profile"), before) << "one second early";
  step(2.1f);  // the clock counts whole seconds
  settleTraffic();
  EXPECT_EQ(sent("rankmatch_get_profile"), before + 1);

  // A round that has already ended arms nothing.
  roundOf(3, 31, "10:00", "11:00");
  script->profile = {{"id", 1}, {"modelId", 3}, {"roundId", 31}};
  // The round list is asked before the profile, so that the profile names a round whose end can be
  // looked up.
  ASSERT_TRUE(matches().requestGetRoundListConfig(1, 3, "c3").ok);
  ASSERT_TRUE(matches().requestGetProfile(1).ok);
  pump();
  // The count is taken after the pump, so the profile request made just above is already in it and
  // only a timer could raise it.
  const std::size_t later = sent("rankmatch_get_profile");
  step(4000);
  settleTraffic();
  EXPECT_EQ(sent("rankmatch_get_profile"), later);
}

TEST_F(RankmatchManagerTest, RankPagesContinueFromTheLoadedPlacesAndTiersCountPrizePlaces) {
  roundOf(3, 30, "11:00", "13:00");
  for (int rank = 1; rank <= 40; ++rank) script->places[30].push_back({{"rank", rank}, {"uid", 1000 + rank}, {"value", 500 - rank}});
  // The last tier is open at the top and has no items. It still takes part in the search by rank
  // but must not add prize places.
  script->tiers["r"] = pf::Table::array({{{"min", 1}, {"max", 1}, {"items", {{{"id", 7301}, {"count", 1}}}}},
                                         {{"min", 2}, {"max", 10}, {"items", {{{"id", 7302}, {"count", 1}}}}},
                                         {{"min", 11}, {"max", -1}}});
  ASSERT_NO_FATAL_FAILURE(loginChain());
  // Round 77 is in none of the loaded round lists, so the request fails at once with its own
  // message.
  EXPECT_EQ(matches().requestGetRankList(1, 3, 77).message, "无场次信息");
  // The server has 40 places and the three requests fetch 1 to 10, 11 to 20 and 21 to 30. The pump
  // between them is needed because the next start depends on the places already loaded.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(matches().requestGetRankList(1, 3, 30).ok);
    pump();
  }
  const RankmatchRankUIDataPtr list = matches().getRankUIDataWithRoundId(30);
  ASSERT_EQ(list->getRankDataArr().size(), 30u);
  // With 25 places loaded the next page asks 26 to 35; without more it starts over at 1.
  auto rows = list->getRankDataArr();
  // The line above made a copy of the vector, so the rows outlive the clearing. The iterators
  // below point into that copy.
  list->clearRankDataArr();
  list->addRankDataArr({rows.begin(), rows.begin() + 25});
  ASSERT_TRUE(matches().requestGetRankList(1, 3, 30).ok);
  // This is set before the previous answer is pumped in, so the second request sees 25 places and
  // no more to come, and it starts at 1 instead of 26.
  list->setHasMore(false);
  ASSERT_TRUE(matches().requestGetRankList(1, 3, 30).ok);
  settleTraffic();
  const auto pages = server->receivedNamed("rankmatch_get_rank_list");
  ASSERT_EQ(pages.size(), 5u);
  // The first three pages were asked in the loop, so indexes 3 and 4 are the two requests made
  // after the list was cut to 25.
  EXPECT_EQ(pages[3].record.value("startRank", 0), 26);
  EXPECT_EQ(pages[3].record.value("endRank", 0), 35);
  EXPECT_EQ(pages[4].record.value("startRank", 0), 1);
  EXPECT_EQ(pages[4].record.value("endRank", 0), 10);
  pump();

  ASSERT_TRUE(matches().requestGetRankConfig(1, 3, 30, "r").ok);
  pump();
  // The tiers 1..1 and 2..10 cover ten places with prizes.
  EXPECT_EQ(matches().getRankCountWithConfig("r"), 10);
  EXPECT_EQ(matches().getRankConfigDataWithConfigAndRank("r", 0)->getMin(), 11) << "no place falls to the open tier";
  EXPECT_EQ(matches().getRankCountWithConfig("none"), 0);
  // An absent rank is not the same as rank 0: without a value no tier is chosen, not even the open
  // one.
  EXPECT_EQ(matches().getRankConfigDataWithConfigAndRank("r", std::nullopt), nullptr);
}

TEST_F(RankmatchManagerTest, ALostConnectionDropsTheCachesButNotTheGains) {
  script->profile = {{"id", 1}, {"modelId", 3}, {"roundId", 30}, {"rank", 4}, {"value", 30}};
  ASSERT_NO_FATAL_FAILURE(loginChain());
  // A request that is still open when the connection ends is the point of this setup, because an
  // open request holds back the next one for the same model.
  server->setMode("rankmatch_get_round_list_config", testsupport::LoopbackGameServer::Mode::Drop);
  matches().requestGetRoundListConfig(1, 3, "c3");  // never answered
  settleTraffic();
  server->closeClient();
  // The loss is noticed while the scheduler runs, so the test waits for the info to go before it
  // checks the other caches.
  ASSERT_TRUE(stepUntil([] { return matches().getInfoData() == nullptr; }));
  EXPECT_FALSE(matches().getModelDataArr());
  // The profile object still exists after the loss and can be read without a null check, but it
  // names no round.
  EXPECT_EQ(matches().getProfileData()->getRoundId(), 0);
  EXPECT_EQ(matches().getRoundDataArrWithModelId(3), nullptr);
  EXPECT_TRUE(matches().isUp()) << "the gains stay";

  server->setMode("rankmatch_get_round_list_config", testsupport::LoopbackGameServer::Mode::Answer);
  const std::size_t before = sent("rankmatch_get_round_list_config");
  ASSERT_NO_FATAL_FAILURE(loginChain());
  // If the unanswered request for model 3 still counted as open, its new request would be held
  // back and the count would rise by 2 only.
  EXPECT_EQ(sent("rankmatch_get_round_list_config"), before + 3) << "the next login asks every round list again";
}

TEST_F(RankmatchManagerTest, TheSwitchesHideTheEntriesWhateverIsCached) {
  roundOf(3, 30, "11:00", "13:00");
  script->profile = {{"id", 1}, {"modelId", 3}, {"roundId", 30}, {"rank", 2}, {"value", 80}};
  ASSERT_NO_FATAL_FAILURE(loginChain());
  // The panel joins several answers: the name comes from the info, the status from the round the
  // player signed up for, and the halls from model 3. At noon the round from 11:00 to 13:00 is
  // running.
  const pf::Table panel = matches().getSeatUIData();
  EXPECT_EQ(panel["matchName"], "话费赛");
  EXPECT_EQ(panel["status"], RankmatchRoundMatching);
  EXPECT_EQ(panel["signupHallIds"], pf::Table({201, 203}));
  EXPECT_FALSE(matches().getHomeButtonUrl().value_or("").empty());
  RankManager& ranks = *gMgr().getRankManager();
  EXPECT_TRUE(ranks.isNeedShowHomeRankmatchButton());
  struct Case {
    const char *yhf, *shenHe;
  } cases[] = {{"0", "0"}, {"1", "1"}};
  for (const Case& c : cases) {
    // Nothing is reloaded between the rows, so the answers below must come from checking the
    // switches on each call.
    switches(c.yhf, c.shenHe);
    EXPECT_FALSE(matches().getHomeButtonUrl()) << c.yhf << c.shenHe;
    EXPECT_TRUE(matches().getSeatUIData().is_null());
    EXPECT_FALSE(ranks.isNeedShowHomeRankmatchButton());
    EXPECT_FALSE(ranks.isNeedShowOnlineSeatRankmatchButton());
    EXPECT_FALSE(ranks.isNeedShowHomeArenaRedPoint());
    EXPECT_FALSE(ranks.isNeedShowArenaHomeRankButton());
  }
}

// A bare answer (code 200 and nothing else) keeps no list, so the model offers no next round; a
// pushed profile table is applied even when it holds no field, which signs the player out.
TEST_F(RankmatchManagerTest, BareAnswersStoreNoListAndAnEmptyPushedProfileIsApplied) {
  // The round starts at 13:00 while the clock stands just after noon, so it counts as the model's
  // next round.
  roundOf(3, 30, "13:00", "14:00");
  script->profile = {{"id", 1}, {"modelId", 3}, {"roundId", 30}, {"rank", 2}, {"value", 80}};
  ASSERT_NO_FATAL_FAILURE(loginChain());
  const RankmatchRoundDataPtr round = matches().getRoundDataWithRoundId(30);
  ASSERT_TRUE(round);
  ASSERT_TRUE(matches().isNextRoundData(3, round));

  script->codes["rankmatch_get_round_list_config"] = 200;
  ASSERT_TRUE(matches().requestGetRoundListConfig(1, 3, "c3").ok);
  pump();
  // The list loaded at login is gone as well: the bare answer leaves the model with null and not
  // with its old rounds.
  EXPECT_EQ(matches().getRoundDataArrWithModelId(3), nullptr);
  EXPECT_FALSE(matches().isNextRoundData(3, round));

  std::vector<pf::Table> carried;
  // The payload's table is copied, so it can be examined after the event is over.
  regMsg(this, [&](const std::string&, const BusPayload& payload) { carried.push_back(payload.data); },
         EVENT_ON_RANKMATCH_PROFILE_UPDATE);
  ASSERT_TRUE(matches().isDidSignup());
  script->pushProfile(pf::Table::object());
  ASSERT_TRUE(stepUntil([&] { return !carried.empty(); }));
  EXPECT_FALSE(matches().isDidSignup());
  EXPECT_EQ(matches().getProfileData()->getRank(), 0);
  // The profile falls back to rank 0, and the gain is still worked out as old minus new: 2 - 0 =
  // 2.
  EXPECT_EQ(matches().getUpRank(), 2);
  ASSERT_EQ(carried.size(), 1u);
  const pf::Table& record = pf::TableReader::field(carried[0], "data");
  EXPECT_TRUE(record.is_object()) << "the event carries the applied record under data";
  EXPECT_EQ(pf::TableReader::fieldOr(record, "roundId", -1), 0);

  // The handler holds a reference to the local vector and must be removed before the test returns.
  unregAllMsg(this);
}

TEST_F(RankmatchManagerTest, ModelTabsFollowTheModelListAndAWindowSeesThemOnTheSameAnswer) {
  RankManager& ranks = *gMgr().getRankManager();
  std::vector<std::size_t> seen;
  // This handler plays the part of a window and notes how many tabs exist at the moment the answer
  // reaches it. The rank manager was made in SetUp, before this handler was registered.
  regMsg(this, [&](const std::string&, const BusPayload&) { seen.push_back(ranks.getRankTabDataArr().size()); },
         EVENT_RESPONSE_RANKMATCH_GET_MODEL_LIST_CONFIG);
  ASSERT_NO_FATAL_FAILURE(loginChain());
  // A single entry of 3 says that the event came once and that all three tabs were already there.
  // A 0 would mean the window was told before the tabs were taken.
  EXPECT_EQ(seen, (std::vector<std::size_t>{3})) << "the manager retakes the tabs before the window reloads";

  script->models = pf::Table::array();
  ASSERT_TRUE(matches().requestGetModelListConfig(1).ok);
  pump();
  EXPECT_TRUE(ranks.getRankTabDataArr().empty()) << "an empty list with the home icon set removes every model tab";

  // Outside the show window the home icon is empty: an answer then changes nothing.
  script->models = pf::Table::array({model(5, 2, {201}, "c5")});
  // The end now lies an hour before the device's noon, so the info is outside its show window. The
  // model list has one entry again, which would become a tab if the answer were applied.
  script->info["showEndTime"] = "2018-06-01 11:00:00";
  ASSERT_TRUE(matches().requestGetInfoCnofig().ok);
  pump();
  EXPECT_TRUE(ranks.getRankTabDataArr().empty());
  // The title picture does not depend on the show window and is still taken from the info.
  EXPECT_EQ(ranks.getTitleUrl().find("title.png") != std::string::npos, true);
  unregAllMsg(this);
}

}  // namespace
}  // namespace mj
