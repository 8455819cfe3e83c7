/*
 * Checks what the statistics manager records: the id and label of the events it queues, and the
 * win, loss and room counters it keeps in the stored values. A fake context supplies gold, scene,
 * network and arena data, and also collects the settlements handed on to it. Most tests go through
 * raised, which empties the queue, runs one operation and reads the event back. Labels are fields
 * joined by semicolons, so the expected strings pin both the values and their places. The last two
 * tests read the counters instead, and there the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "services/configs/GameModeConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/st/STContext.h"
#include "services/models/st/STManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/ServicesFixture.h"
#include "services/utils/UserDefaultManager.h"

namespace mj {
namespace {

// The values other features would give the statistics, and the luck-line hand-overs received.
class TableContext : public STContext {
 public:
  // While this is unset, labels open with -1 in the place of the gold.
  std::optional<std::int64_t> gold;
  std::optional<std::int64_t> owe;
  pf::Table arena = pf::Table::object();
  struct Settled {
    int winStatus;
    std::int64_t goldBefore, deltaGold;
  };
  std::vector<Settled> settled;

  std::optional<std::int64_t> getGold() const override { return gold; }
  std::string getSceneName() const override { return "HomeScene"; }
  std::string getNetworkName() const override { return "WiFi"; }
  std::int64_t getCurrentRoomId() const override { return 2031; }
  // The plain number 1.5 turns up unchanged near the end of the seat start labels.
  pf::Table getK() const override { return 1.5; }
  std::optional<std::int64_t> getPrivateHallOwe() const override { return owe; }
  pf::Table getArenaGameInfo() const override { return arena; }
  // The fourth argument is ignored, as the tests check only the status and the two gold amounts.
  void didSettle(int winStatus, std::int64_t goldBefore, std::int64_t deltaGold, const pf::Table&) override {
    settled.push_back({winStatus, goldBefore, deltaGold});
  }
};

class StatisticsEvents : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    gMgr().getUserDefaultManager();
    // This uid marks the player's own seat in the tables below and is the suffix of the counters
    // for online games.
    setValue(kUid, 1234);
    // The context is bound before the manager is first used here, so every event of a test sees
    // these values.
    bindSTContext(context);
    st = gMgr().getSTManager().get();
    st->startSendEventScheduler();  // events stay queued where the test can read them
  }
  void TearDown() override {
    bindSTContext(nullptr);
    ServicesFixture::TearDown();
  }

  // The id and label of the event the operation queues.
  std::pair<int, std::string> raised(const std::function<void(STManager&)>& operation) {
    st->clearAllEvent();
    operation(*st);
    EXPECT_EQ(st->getAllEvent().size(), 1u);
    // A failed EXPECT does not leave the function, so this guard keeps back() from being called on
    // an empty queue.
    if (st->getAllEvent().empty()) return {0, ""};
    return {st->getAllEvent().back().id, st->getAllEvent().back().label};
  }

  // A counter that was never written reads as 0, so a check for 0 does not tell a reset from a key
  // that was never set.
  std::int64_t counter(const std::string& key) { return getValue(key, 0).get<std::int64_t>(); }

  std::shared_ptr<TableContext> context = std::make_shared<TableContext>();
  STManager* st = nullptr;
};

TEST_F(StatisticsEvents, LabelsOfScreensAndFeatures) {
  struct Case {
    const char* what;
    std::function<void(STManager&)> operation;
    int id;
    std::string label;
  };
  // Separators inside a text would shift the fields after it, so they become asterisks: "bad;
  // value, here\n" turns into "bad* value* here*". Goods ids keep their commas and lose only the
  // semicolon, so "11,12;13" gives "11,12*13". What an absent value looks like depends on the
  // event: no pay types give nil, while an empty list of days gives an empty field.
  const std::vector<Case> cases = {
      {"red envelope without argument", [](STManager& s) { s.stLEShowHongBaoAlert(); }, kLEShowHongBaoAlert, "-1;false"},
      {"client error keeps two fields", [](STManager& s) { s.stLEClientError("bad; value, here\n"); }, kLEClientError,
       "-1;HomeScene;bad* value* here*"},
      {"pay result with a pay name", [](STManager& s) {
         // The pay name and the number after it share one field, "alipay_0". The empty string
         // before them still keeps its place, which shows as two semicolons in a row.
         s.stLEPayResult("商城", 12, 600, "o1", 1, 4, "", "alipay", 0, false);
       }, kLEPayResult, "-1;HomeScene;商城;12;600;o1;1;4;;alipay_0;false"},
      {"pay result without a pay name", [](STManager& s) {
         // With a null pay name the field holds just the number 0, without the underscore, and the
         // count of fields stays the same.
         s.stLEPayResult("商城", 12, 600, "o1", 1, 4, "", nullptr, 0, false);
       }, kLEPayResult, "-1;HomeScene;商城;12;600;o1;1;4;;0;false"},
      {"pay dialog without pay types", [](STManager& s) {
         s.stLEPayAlertShowed("退出礼包", 3, 1, pf::Table::array(), true, false);
       }, kLEPayAlertShowed, "-1;-1;HomeScene;退出礼包;3;1;nil;true;false"},
      {"pay dialog with pay types", [](STManager& s) {
         // The list of types 1 and 4 is joined with a comma, so it remains a single field of the
         // label.
         s.stLEPayAlertShowed("聚宝盆", 3, 1, pf::Table::array({1, 4}), false, true);
       }, kLEPayAlertShowed, "-1;-1;HomeScene;聚宝盆;3;1;1,4;false;true"},
      {"returning package, nothing awarded", [](STManager& s) { s.stLEHuiGuiPackageTrigger(false, 3); },
       kLEHuiGuiPackageTrigger, "-1;false;nil"},
      {"treasure bowl without days", [](STManager& s) { s.stLEJuBaoPenPackageTrigger(pf::Table::array()); },
       kLEJuBaoPenPackageTrigger, "-1;false;"},
      {"treasure bowl with days", [](STManager& s) { s.stLEJuBaoPenPackageTrigger(pf::Table::array({1, 3})); },
       kLEJuBaoPenPackageTrigger, "-1;true;1,3"},
      {"notice shown automatically", [](STManager& s) { s.stLEShowNoticeAlert(); }, kLEShowNoticeAlert, "-1;"},
      {"home menu", [](STManager& s) { s.stLEHomeMenuClicked("消息", true, "有奖品"); }, kLEHomeMenuClicked,
       "-1;消息;true;false;有奖品"},
      {"dialog time", [](STManager& s) { s.stAlertDuration("设置", 12); }, kLEAlertDuration, "-1;设置;12;HomeScene"},
      {"activity update", [](STManager& s) { s.stLEActivityUpdateFail(7, 1001, "1.2", "1.1", -1); },
       kLEActivityUpdateFail, "-1;update activity_tpl_7 fail;1001;1.2;1.1;-1"},
      {"bean goods ids stay one field", [](STManager& s) { s.stLEBeanPackageAlertShow(0, 300, "11,12;13"); },
       kLEBeanPackageAlertShow, "-1;0;300;11,12*13"},
      {"speech setting", [](STManager& s) { s.stLESpeechSettingClicked(true); }, kLSpeechSettingClicked, "-1;true"},
      {"broke package warning", [](STManager& s) { s.stLEBrokePackageAlertButtonClicked(2031, "确定放弃"); },
       kLEBrokePackageConfirmCloseAlertButtonClicked, "-1;2031;确定放弃"},
      {"network error", [](STManager& s) { s.stLENetworkError("timeout"); }, kLENetworkError,
       "-1;WiFi;HomeScene;timeout"},
      {"task awards without list", [](STManager& s) { s.stLETaskAwardAllClicked(nullptr); }, kLETaskAwardAllClicked,
       "-1;"},
      {"a button text cannot split the label", [](STManager& s) { s.stLEExitAlertMenuClicked("退出1", "a;b"); },
       kLEExitAlertMenuClicked, "-1;退出1;a*b"},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's text
  // names the one that failed.
  for (const auto& c : cases) {
    const auto [id, label] = raised(c.operation);
    EXPECT_EQ(id, c.id) << c.what;
    EXPECT_EQ(label, c.label) << c.what;
  }
}

TEST_F(StatisticsEvents, DialogErrorsCarryTheirCallStackInOneField) {
  const std::string label = raised([](STManager& s) { s.stLEClientError("error alertId AlertRootLayer"); }).second;
  EXPECT_TRUE(label.starts_with("-1;HomeScene;error alertId AlertRootLayer stack: ")) << label;
  // A label longer than the prefix proves that some stack text follows it. The text itself differs
  // between builds, so it is not compared.
  EXPECT_GT(label.size(), std::string("-1;HomeScene;error alertId AlertRootLayer stack: ").size());
  // Two semicolons mean exactly three fields, so the stack brought in no separator of its own.
  EXPECT_EQ(std::count(label.begin(), label.end(), ';'), 2);
  EXPECT_EQ(label.find(','), std::string::npos);
}

TEST_F(StatisticsEvents, PersonalDataNeverReachesALabel) {
  auto [id, label] = raised([](STManager& s) { s.stLEExchangeRealResult(5001, "13800138000", "张三", "某路1号", 200); });
  EXPECT_EQ(id, kLEExchangeRealResult);
  EXPECT_EQ(label, "-1;5001;;;;200") << "the item and the code keep their places; the rest is left out";
  // With just a room id in the arena data, the label carries the scene and the room, while the
  // message text is dropped.
  context->arena = {{"roomId", 5031}};
  std::tie(id, label) = raised([](STManager& s) { s.stArenaTeamMessage(nullptr, "我的电话13800138000"); });
  EXPECT_EQ(id, kLEArenaTeamMessage);
  EXPECT_EQ(label, "-1;HomeScene;5031");
}

TEST_F(StatisticsEvents, PrivateHallMenuRecordsGoldLessWhatIsOwed) {
  context->gold = 5000;
  context->owe = 2000;
  // The second field is gold less debt: 5000 - 2000 = 3000. With both values unset the label below
  // has -1 for the gold but 0 for the difference.
  EXPECT_EQ(raised([](STManager& s) { s.stLEPrivateHallMenuClicked("我的房间"); }).second, "5000;3000;我的房间;");
  context->gold.reset();
  context->owe.reset();
  EXPECT_EQ(raised([](STManager& s) { s.stLEPrivateHallMenuClicked("搜索房间"); }).second, "-1;0;搜索房间;");
}

TEST_F(StatisticsEvents, TableEvents) {
  // Two of the four seats are null. They must still take up a place in the label, so that a seat
  // can be told by its position.
  const pf::Table twoPlayers = {
      {"gameId", 88},
      {"room", {{"roomId", 2011}, {"modeType", kGameOnlineMode}}},
      {"seats", pf::Table::array({{{"uid", 1234}, {"robot", false}, {"level", 2}, {"dealId", 9}},
                                  nullptr,
                                  {{"uid", 55}, {"robot", true}},
                                  nullptr})}};
  // This has to come before the first seat start, because the manager remembers the game id from
  // then on.
  EXPECT_EQ(raised([](STManager& s) { s.stLESeatRestore(); }).second, "-1;nil;nil;nil")
      << "no round has started: no remembered game id";
  // A seat is written as uid, human or not, level and deal id. The robot flag is turned round, so
  // robot false gives true, and the missing level and deal id of seat 3 become nil. The last field
  // is empty because the room is not private.
  EXPECT_EQ(raised([&](STManager& s) { s.stLESeatStart(twoPlayers); }).second,
            "-1;88;2011;1234,true,2,9;;55,false,nil,nil;;1.5;");
  EXPECT_EQ(raised([](STManager& s) { s.stLESeatRestore(); }).second, "-1;88;nil;nil");
  EXPECT_EQ(raised([](STManager& s) { s.stLESeatSettleShareClicked(); }).second, "-1;88");
  // The room here is the context's 2031, since the call passes none; the game started above was in
  // room 2011.
  EXPECT_EQ(raised([](STManager& s) { s.stLESeatAutoClicked(); }).second, "-1;WiFi;2031");
  EXPECT_EQ(raised([](STManager& s) { s.stLESeatForceExitMenuClicked("确定", 2011, 3); }).second, "-1;WiFi;2011;确定;3");

  pf::Table privateRound = twoPlayers;
  // The copy differs from the online round only in its mode. That alone makes the last field
  // appear as "900,77,3", taken from the three setters below and not from the round table.
  privateRound["room"]["modeType"] = kGamePrivateMode;
  st->stSetPrivateRoomuid(900);
  st->stSetPrivateGameId(77);
  st->stSetPrivateRoundId(3);
  EXPECT_EQ(raised([&](STManager& s) { s.stLESeatStart(privateRound); }).second,
            "-1;88;2011;1234,true,2,9;;55,false,nil,nil;;1.5;900,77,3");

  pf::Table settled = twoPlayers;
  // This flag sits on the seat and not on the settlement row, yet it comes out between the row's
  // values: uid, win status, points, doubles, tasks, this flag, then the gold change. The list of
  // points is joined with $, giving "4$12", because commas already part the values of a seat.
  settled["seats"][0]["isXiaJiao"] = true;
  settled["localSettle"] = {
      {"rows", pf::Table::array({{{"uid", 1234}, {"winStatus", 1}, {"allPoint", 8}, {"doubleCount", 1},
                                  {"taskTimes", 2}, {"deltaGold", 800}, {"beClear", false},
                                  {"points", pf::Table::array({4, 12})}},
                                 nullptr, nullptr, nullptr})}};
  EXPECT_EQ(raised([&](STManager& s) { s.stLESeatLocalSettle(settled); }).second,
            "-1;88;2011;1234,1,8,1,2,true,800,false,4$12,nil;;;;");

  // These rows are keyed by the uid as text, unlike the list in the local settlement. Seat 3 has
  // no row under "55", so its place stays as empty as those of the null seats.
  const pf::Table running = {{"action", 17}, {"allPoint", 2}, {"points", pf::Table::array({3, 5})},
                             {"rows", {{"1234", {{"status", 1}, {"deltaGold", 200}}}}}};
  // The running label takes the player's current gold from the seat, and the change of 200 from
  // the row.
  settled["seats"][0]["gold"] = 4200;
  EXPECT_EQ(raised([&](STManager& s) { s.stLESeatRealSettle(settled, running); }).second,
            "-1;88;2011;17;2;3$5;1234,1,200,4200;;;;");
}

TEST_F(StatisticsEvents, ArenaEvents) {
  context->arena = {{"arenaId", 1}, {"roomId", 5031}, {"roomBase", 100}, {"groupId", 7}, {"gameId", 42}};
  // With nobody else at the table, the three places for the other players are filled with nil.
  const pf::Table onlyMe = pf::Table::array({{{"uid", 1234}, {"isRobot", false}}});
  EXPECT_EQ(raised([&](STManager& s) { s.stArenaSeatRealTimeSettle(onlyMe, {{"action", 4}, {"uid", 1234}}, -50, 950); })
                .second,
            "-1;1;5031;100;7;42;nil;nil;nil;4;1234;nil;nil;-50;950");
  // The player's own entry is skipped and the others are written as uid$human, giving
  // "2$false;3$true". The third place is nil, as the table has only three players.
  const pf::Table table = pf::Table::array({{{"uid", 1234}, {"isRobot", false}},
                                            {{"uid", 2}, {"isRobot", true}},
                                            {{"uid", 3}, {"isRobot", false}}});
  // Points are joined by commas within a winner and by $ between winners, and an empty list is
  // skipped: [1,2], [] and [5] give "1,2$5". The empty list of cleared uids leaves an empty field,
  // not nil.
  const pf::Table summary = {{"seatSettleNum", 3}, {"deltaGold", 100}, {"gold", 1100}, {"myWinStatus", 1},
                             {"winUids", pf::Table::array({1234, 3})},
                             {"winerPoints", pf::Table::array({pf::Table::array({1, 2}), pf::Table::array(),
                                                             pf::Table::array({5})})},
                             {"beClearUids", pf::Table::array()}};
  EXPECT_EQ(raised([&](STManager& s) { s.stArenaSeatSettle(table, 4, 2, summary, "自己胡牌"); }).second,
            "-1;1;5031;100;7;42;2$false;3$true;nil;4;2;3;100;1100;1;1234,3;1,2$5;;自己胡牌");
  const pf::Table envelopes = pf::Table::array({{{"gameId", 42}, {"uid", 1234}, {"redEnvelopeGold", 30}},
                                                {{"gameId", 43}, {"uid", 9}, {"redEnvelopeGold", 20}},
                                                {{"gameId", 42}, {"uid", 8}, {"redEnvelopeGold", 10}}});
  EXPECT_EQ(raised([&](STManager& s) { s.stArenaReceiveBonus(envelopes, 1234); }).second,
            "-1;1;5031;100;7;true;1234$30,9$20,8$10");
  // Each game id is listed once, so the rows of games 42, 43 and 42 give "42,43", while all three
  // envelopes are kept. The empty summary turns into four nil fields.
  EXPECT_EQ(raised([&](STManager& s) { s.stArenaSettle(envelopes, pf::Table::object()); }).second,
            "-1;1;5031;100;7;42,43;1234$30,9$20,8$10;nil;nil;nil;nil");
  EXPECT_EQ(raised([](STManager& s) { s.stArenaEnterOnlook(); }).second, "-1;1;5031;100");
  // The players are keyed by uid as text, and the key becomes the first value of "11,true,5,6".
  // The two places without a player are nil.
  EXPECT_EQ(raised([&](STManager& s) {
              s.stArenaMatchResult(5031, 3, "匹配成功", 12, {{"11", {{"isHuman", true}, {"gold", 5}, {"arenaPoint", 6}}}});
            }).second,
            "-1;5031;3;匹配成功;12;11,true,5,6;nil;nil");
}

TEST_F(StatisticsEvents, SettlementsMoveThePlayersCounters) {
  const pf::Table single = {{"room", {{"modeType", kGameSingleMode}, {"isSingle", true}}}, {"selfUid", -1000}};
  // The row holds the gold after the game, and the change is the status times 500. For a win the
  // gold before is therefore 1500 - 500 = 1000, the amount the context must be told.
  auto settle = [&](const pf::Table& round, std::int64_t uid, int winStatus) {
    st->stSeatSettle({{"settles", pf::Table::array({{{"uid", uid}, {"gold", 1500}, {"deltaGold", winStatus * 500},
                                                      {"winStatus", winStatus}}})}},
                     round);
  };
  // Starting from 2 shows that a win adds to the stored count instead of setting it to 1.
  VKData()[kSingleWins] = 2;
  settle(single, -1000, 1);
  EXPECT_EQ(counter(kSingleWins), 3);
  EXPECT_EQ(counter(kSingleLoses), 0);
  ASSERT_EQ(context->settled.size(), 1u);
  EXPECT_EQ(context->settled[0].goldBefore, 1000);
  EXPECT_EQ(context->settled[0].deltaGold, 500);
  // Status 0 is a draw, which ends a run of wins: the count falls from 3 to 0 and no loss is
  // counted.
  settle(single, -1000, 0);
  EXPECT_EQ(counter(kSingleWins), 0);
  EXPECT_EQ(counter(kSingleLoses), 0);

  // Online games count under keys that end in the uid, so the single player counters must not move
  // from here on.
  const pf::Table online = {{"room", {{"modeType", kGameOnlineMode}, {"isSingle", false}}}, {"selfUid", 1234}};
  settle(online, 1234, 1);
  EXPECT_EQ(counter(std::string(kWins) + "1234"), 1);
  EXPECT_EQ(counter(kSingleWins), 0);
  settle(online, 1234, -1);
  settle(online, 1234, -1);
  EXPECT_EQ(counter(std::string(kLoses) + "1234"), 2);

  // No row of the own uid (a watched table): the counters take it as a draw, but it is no game
  // of the player's, so the luck line never hears of it (it would count as a broke game).
  context->settled.clear();
  settle(online, 999, 1);
  EXPECT_TRUE(context->settled.empty());
  EXPECT_EQ(counter(std::string(kLoses) + "1234"), 0);

  // A private room changes nothing and hands nothing to the luck line.
  context->settled.clear();
  // The win counter is already 0 at this point, so a private win that was counted by mistake would
  // show up as 1.
  const pf::Table privateRoom = {{"room", {{"modeType", kGamePrivateMode}}}, {"selfUid", 1234}};
  settle(privateRoom, 1234, 1);
  EXPECT_TRUE(context->settled.empty());
  EXPECT_EQ(counter(std::string(kWins) + "1234"), 0);
}

TEST_F(StatisticsEvents, RoomMovesResetTheirCounters) {
  const pf::Table online = {{"isSingle", false}};
  const std::string uid = "1234";
  st->stStartGame(online);
  st->stStartGame(online);
  // Each start adds one to all five counters, so two starts bring them to 2. The moves below then
  // show which of them each step sets back.
  for (const char* key : {kUproomCurrentRoom, kDownroom, kDownroomCurrentRoom, kBroke, kBrokeCurrentRoom}) {
    EXPECT_EQ(counter(key + uid), 2) << key;
  }
  // Moving up clears just the three counters for the current room; those for the last move down
  // and the last time broke run on at 2.
  st->stUpRoom(online);
  EXPECT_EQ(counter(kUproomCurrentRoom + uid), 0);
  EXPECT_EQ(counter(kDownroomCurrentRoom + uid), 0);
  EXPECT_EQ(counter(kBrokeCurrentRoom + uid), 0);
  EXPECT_EQ(counter(kDownroom + uid), 2);
  EXPECT_EQ(counter(kBroke + uid), 2);
  // Moving down clears its own counter and leaves the broke one at 2, which only stBroke sets
  // back.
  st->stDownRoom(online);
  EXPECT_EQ(counter(kDownroom + uid), 0);
  EXPECT_EQ(counter(kBroke + uid), 2);
  st->stBroke(online);
  EXPECT_EQ(counter(kBroke + uid), 0);
  // A single player start counts under a key without the uid, so the online counter cleared just
  // before stays at 0.
  st->stStartGame({{"isSingle", true}});
  EXPECT_EQ(counter(kSingleBroke), 1);
  EXPECT_EQ(counter(kBroke + uid), 0);
}

}  // namespace
}  // namespace mj
